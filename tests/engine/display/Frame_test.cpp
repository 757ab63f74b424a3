// One whole frame made with every drawing operation but text, presented in full screen and
// in a window, and saved from the primary surface: byte for byte the reviewed picture in
// tests/engine/display/golden/frame.bmp. KZ_WRITE_GOLDEN=1 writes that picture anew for review.
// Text comes from the system's fonts, which change with their packages; it is checked by
// its properties (SurfaceDrawing_test.cpp) instead.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "platform/Gdi.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/Headless.h"

namespace {

const char* const kGolden = "tests/engine/display/golden/frame.bmp";

// Draws the frame into the back buffer.
void Compose(CKZDirectDraw& dd) {
    CKZSurface& back = *dd.m_pBackBuffer;
    const DWORD green = dd.ConvertColor(0x00FF00);
    back.Clear(dd.ConvertColor(0x402010));
    back.FillRect(0, 400, 640, 480, dd.ConvertColor(0x206020));

    // A tile with a keyed hole, and a sprite-like picture with a keyed border.
    CKZSurface tile;
    tile.Create(&dd, 32, 32, 1);
    kztest::Paint(tile, [&](int x, int y) {
        const int dx = x - 16, dy = y - 16;
        if (dx * dx + dy * dy < 40) return green;
        return dd.ConvertColor(RGB(static_cast<BYTE>(x * 8), static_cast<BYTE>(y * 8), 160));
    });
    tile.SetColorKey(green);
    for (int i = 0; i < 20; ++i) tile.Blt(&back, i * 32 - 8, 368, nullptr);
    for (int i = 0; i < 6; ++i) tile.BltKey(&back, 20 + i * 40, 20, nullptr);

    CKZSurface sprite;
    sprite.Create(&dd, 48, 64, 1);
    kztest::Paint(sprite, [&](int x, int y) {
        if (x < 4 || x >= 44 || (x + y) % 9 == 0) return green;
        return dd.ConvertColor(RGB(255, static_cast<BYTE>(y * 4), static_cast<BYTE>(x * 5)));
    });
    sprite.SetColorKey(green);
    sprite.BltKey(&back, 300, 120, nullptr);
    sprite.BltHalf(&back, 360, 120, nullptr);
    sprite.BltHalfKey(&back, 420, 120, nullptr);
    sprite.BltScaled(&back, 500, 120, nullptr, 2.0f);
    sprite.BltScaled(&back, 300, 220, nullptr, 0.5f);
    RECT part{8, 8, 40, 40};
    sprite.BltKey(&back, 620, 460, &part);  // clipped at the right and bottom edges
    sprite.BltKey(&back, -20, -10, nullptr);  // and at the left and top

    // Shapes with a clip rectangle that cuts them.
    RECT clip{40, 100, 280, 360};
    back.SetClipRect(&clip);
    const DWORD white = dd.ConvertColor(0xFFFFFF), yellow = dd.ConvertColor(0x00FFFF);
    back.FillRect(20, 90, 120, 160, dd.ConvertColor(0x800000));
    back.DrawRect(60, 120, 200, 200, white);
    back.DrawLine(30, 110, 290, 350, yellow);
    back.DrawLine(250, 105, 200, 355, yellow);
    back.DrawCircle(160, 260, 70, white);
    back.FillCircle(100, 300, 30, dd.ConvertColor(0x0000FF));
    back.Lock();
    for (int i = 0; i < 64; ++i) back.BlendPixel(180 + i, 300, white, static_cast<DWORD>(i * 4));
    back.Unlock();
    RECT all{0, 0, 640, 480};
    back.SetClipRect(&all);
}

class Frame : public kztest::Headless {};

TEST_F(Frame, AFullScreenFrameSavedFromThePrimaryMatchesTheReviewedPicture) {
    CKZDisplay display;
    display.Init(kztest::MakeGameWindow(true), 640, 480, 16, 0, 1);
    Compose(*display.m_pDirectDraw);
    display.m_pDirectDraw->Present(0, 0, 0);
    ASSERT_EQ(display.m_pDirectDraw->m_pPrimary->SaveBMP("frame.bmp"), 1);
    kztest::ExpectGolden("frame.bmp", kGolden);
}

TEST_F(Frame, AWindowFrameLandsInTheWindowsPlaceOnTheDesktop) {
    constexpr int kLeft = 100, kTop = 50;
    CKZDisplay display;
    display.Init(kztest::MakeGameWindow(false, kLeft, kTop), 640, 480, 16, 0, 0);
    Compose(*display.m_pDirectDraw);
    display.m_pDirectDraw->Present(0, 0, 0);
    ASSERT_EQ(display.m_pDirectDraw->m_pPrimary->SaveBMP("window.bmp"), 1);
    const std::string got = kztest::Slurp("window.bmp");
    const std::string want = kztest::Slurp(kztest::GoldenPath(kGolden));
    ASSERT_EQ(want.size(), 921654u);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    ASSERT_EQ(got.size(), 54 + row * static_cast<std::size_t>(height));
    // Rows are stored bottom-up: the frame's row y is the desktop's row kTop + y.
    for (int y = 0; y < height; ++y) {
        const std::string line = got.substr(54 + static_cast<std::size_t>(height - 1 - y) * row, row);
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= kLeft && x < kLeft + 640 && y >= kTop && y < kTop + 480;
            const std::string pixel = line.substr(static_cast<std::size_t>(x) * 3, 3);
            const std::string expected =
                inside ? want.substr(54 + static_cast<std::size_t>(479 - (y - kTop)) * 1920 +
                                         static_cast<std::size_t>(x - kLeft) * 3,
                                     3)
                       : std::string(3, '\0');
            ASSERT_EQ(pixel, expected) << x << "," << y;
        }
    }
}

}  // namespace
