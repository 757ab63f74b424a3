// Full screen on a bare X server (no window manager) whose screen is larger than the game's
// 640 x 480: the whole picture is on the screen, scaled to fill it with its shape kept (bars
// where the shapes differ). The picture has coloured marks at its four corners and its
// centre; the X server's screen must show each where that scaling puts it. What the screen
// showed is kept in the build folder ("full_screen_WxH.ppm"). Without Xvfb or ImageMagick the
// test is skipped.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualX.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

struct ScreenSize {
    int width, height;
};

// A 16 x 16 mark at each corner of the 640 x 480 picture and one at its centre, in 5-6-5
// colours that the screen shows as pure ones; black elsewhere.
struct Mark {
    int left, top;
    DWORD colour;          // 5-6-5
    std::uint32_t shown;   // 0xRRGGBB
};
constexpr int kMarkSide = 16;
constexpr Mark kMarks[] = {
    {0, 0, 0xF800, 0xFF0000},      // top left: red
    {624, 0, 0x07E0, 0x00FF00},    // top right: green
    {0, 464, 0x001F, 0x0000FF},    // bottom left: blue
    {624, 464, 0xFFE0, 0xFFFF00},  // bottom right: yellow
    {312, 232, 0xFFFF, 0xFFFFFF},  // centre: white
};

DWORD MarkedPicture(int x, int y) {
    for (const Mark& m : kMarks)
        if (x >= m.left && x < m.left + kMarkSide && y >= m.top && y < m.top + kMarkSide) return m.colour;
    return 0;
}

class FullScreenOnX : public kztest::Headless, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        // The display driver is chosen when video starts, once a process (ctest runs each test
        // in a process of its own).
        if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
        for (const char* tool : {"Xvfb", "import"})
            if (!kztest::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
        std::string error;
        const std::string screen = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "x24";
        if (!x_.Start(screen, error)) GTEST_SKIP() << "no virtual X server: " << error;
        ::setenv("DISPLAY", x_.Display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        Headless::SetUp();
    }

    kztest::VirtualX x_;
};

TEST_P(FullScreenOnX, TheWholePictureFillsTheScreenWithItsShapeKept) {
    const ScreenSize screen = GetParam();
    HWND hwnd = kztest::MakeGameWindow(true);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);  // as the game shows its window before the display starts
    CKZDisplay display;
    ASSERT_EQ(display.Init(hwnd, 640, 480, 16, 0, 1), 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    // A few frames, as the game shows them one after another.
    for (int frame = 0; frame < 5; ++frame) {
        kztest::Paint(*dd->m_pBackBuffer, &MarkedPicture);
        EXPECT_EQ(dd->Present(0, 0, 0), DD_OK);
        platform::PumpEvents();
        SDL_Delay(20);
    }
    kztest::Shot shot;
    const std::string kept = std::string(KZ_BINARY_DIR) + "/full_screen_" + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ".ppm";
    ASSERT_TRUE(x_.Capture(kept, shot));
    ASSERT_EQ(shot.width, screen.width);
    ASSERT_EQ(shot.height, screen.height);

    // The scale that fits the whole picture, and the bars around it.
    const double scale = std::min(screen.width / 640.0, screen.height / 480.0);
    const double left = (screen.width - 640 * scale) / 2, top = (screen.height - 480 * scale) / 2;
    const auto on = [&](double x, double y) {
        return shot.At(static_cast<int>(left + x * scale), static_cast<int>(top + y * scale));
    };
    for (const Mark& m : kMarks) {
        SCOPED_TRACE(::testing::Message() << "the mark at " << m.left << "," << m.top);
        const double x = m.left + kMarkSide / 2.0, y = m.top + kMarkSide / 2.0;
        EXPECT_TRUE(kztest::SameOnScreen(on(x, y), m.shown)) << std::hex << on(x, y);
        // Black just outside the mark, inside the picture.
        EXPECT_EQ(on(m.left == 0 ? x + kMarkSide : x - kMarkSide, y), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenOnX, ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
