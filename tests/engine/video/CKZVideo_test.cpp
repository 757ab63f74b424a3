// The movie player as the intro uses it: open centred in the window, play with the end
// notified to the window, close when the owner is done.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "engine/video/CKZVideo.h"
#include "platform/DirectDraw.h"
#include "platform/Gdi.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/support/Headless.h"
#include "tests/support/MovieClip.h"

namespace {

constexpr const char* kClip = "Data\\Media\\LOGO.mpg";
constexpr UINT kChangeCycle = WM_USER + 1;

class Video : public kztest::Headless {
protected:
    void SetUp() override {
        kztest::Headless::SetUp();
        kztest::WriteClip("Data/Media/LOGO.mpg");
    }
};

TEST_F(Video, OpenCentresThePictureInTheClientArea) {
    struct Case {
        int clientWidth, clientHeight, width, height;
        LONG left, top;
    };
    const Case cases[] = {
        {640, 480, 640, 480, 0, 0},
        {800, 600, 640, 480, 80, 60},
        {641, 483, 640, 480, 0, 1},
        {1024, 768, 320, 240, 352, 264},
        {600, 400, 640, 480, -20, -40},
        {320, 240, 640, 480, -160, -120},
        // Smaller by an odd amount: the halves are cut toward zero, not rounded down.
        {639, 477, 640, 480, 0, -1},
    };
    for (const Case& c : cases) {
        HWND hwnd = kztest::MakeWindow(c.clientWidth, c.clientHeight);
        ASSERT_NE(hwnd, nullptr);
        CKZVideo video;
        ASSERT_EQ(video.Open(hwnd, kClip, c.width, c.height), 1);
        ASSERT_NE(video.m_wDeviceID, 0u);
        EXPECT_EQ(video.m_hWnd, hwnd);
        platform::test::MovieStatus s;
        ASSERT_TRUE(platform::test::GetMovieStatus(video.m_wDeviceID, &s));
        EXPECT_EQ(s.window, hwnd);
        EXPECT_EQ(s.destination.left, c.left) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(s.destination.top, c.top) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(s.destination.right - s.destination.left, c.width);
        EXPECT_EQ(s.destination.bottom - s.destination.top, c.height);
        video.Close();
        DestroyWindow(hwnd);
    }
}

TEST_F(Video, NothingOpenMeansNothingToPlayOrClose) {
    HWND hwnd = kztest::MakeWindow(640, 480);
    CKZVideo video;
    EXPECT_EQ(video.m_bFinished, 0);
    EXPECT_EQ(video.Play(), 0);
    video.Close();
    video.Close();
    EXPECT_EQ(video.m_wDeviceID, 0u);
    EXPECT_TRUE(kztest::RunClock(100).empty());
    (void)hwnd;
}

TEST_F(Video, AFileThatIsNotAMovieFailsToOpen) {
    HWND hwnd = kztest::MakeWindow(640, 480);
    WriteFile("Data/Media/BAD.mpg", std::string(3000, 'x'));
    const char* paths[] = {"Data\\Media\\BAD.mpg", "Data\\Media\\NONE.mpg"};
    for (const char* path : paths) {
        CKZVideo video;
        EXPECT_EQ(video.Open(hwnd, path, 640, 480), 0) << path;
        EXPECT_EQ(video.m_wDeviceID, 0u);
        EXPECT_EQ(video.m_hWnd, hwnd);
        EXPECT_EQ(video.Play(), 0);
        video.Close();
    }
    EXPECT_TRUE(kztest::RunClock(100).empty());
}

TEST_F(Video, PlayedToTheEndTheWindowHearsOnce) {
    HWND hwnd = kztest::MakeWindow(640, 480);
    CKZVideo video;
    ASSERT_EQ(video.Open(hwnd, kClip, 640, 480), 1);
    ASSERT_EQ(video.Play(), 1);
    const auto seen = kztest::RunClock(5000);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(seen[0].device, static_cast<LPARAM>(video.m_wDeviceID));
    video.Close();
    video.Close();
    EXPECT_TRUE(kztest::RunClock(100).empty());
}

// An owner that ends the movie the way the intro does: on a key or on the movie's end it
// marks the player finished, closes it and asks for the next screen.
struct Owner {
    static inline CKZVideo* video = nullptr;
    static inline int endings = 0;
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM, LPARAM) {
        if (msg == WM_KEYDOWN || msg == MM_MCINOTIFY) {
            if (video) {
                video->m_bFinished = 1;
                video->Close();
            }
            PostMessageA(hwnd, kChangeCycle, 2, 0);
        } else if (msg == kChangeCycle) {
            ++endings;
        }
        return 0;
    }
};

TEST_F(Video, StoppingItRunsTheOwnersEndHandlingOnce) {
    struct Case {
        const char* how;
        double keyAt;        // ms after play; negative: no key, the movie ends by itself
        bool endBeforeRead;  // the movie ends before the loop reads the key ahead of its end
    };
    const Case cases[] = {
        {"key mid-movie", 1000, false},
        {"key in the first frame", 10, false},
        {"the end", -1, false},
        {"key read after the end was queued", 0, true},
    };
    for (const Case& c : cases) {
        HWND hwnd = kztest::MakeWindow(640, 480, &Owner::Proc);
        CKZVideo video;
        Owner::video = &video;
        Owner::endings = 0;
        ASSERT_EQ(video.Open(hwnd, kClip, 640, 480), 1);
        ASSERT_EQ(video.Play(), 1);
        if (c.keyAt >= 0) {
            kztest::RunClock(c.keyAt, 10, true);
            PostMessageA(hwnd, WM_KEYDOWN, VK_SPACE, 0);
        }
        if (c.endBeforeRead) kztest::RunClockUnread(4000);
        kztest::RunClock(6000, 10, true);
        EXPECT_EQ(Owner::endings, 1) << c.how;
        EXPECT_EQ(video.m_bFinished, 1) << c.how;
        EXPECT_EQ(video.m_wDeviceID, 0u) << c.how;
        Owner::video = nullptr;
        DestroyWindow(hwnd);
    }
}

TEST_F(Video, ThePictureIsShownOnTheDisplaysScreen) {
    for (const bool fullScreen : {true, false}) {
        HWND hwnd = kztest::MakeGameWindow(fullScreen);
        CKZDisplay display;
        ASSERT_EQ(display.Init(hwnd, 640, 480, 16, 0, fullScreen ? 1 : 0), 1);
        IDirectDraw7* device = display.m_pDirectDraw->m_pDD;
        const IDirectDrawSurface7* screen = display.m_pDirectDraw->m_pPrimary->m_pSurface;
        CKZVideo video;
        ASSERT_EQ(video.Open(hwnd, kClip, 640, 480), 1);
        ASSERT_EQ(video.Play(), 1);
        const int before = platform::test::PresentCount(device);
        kztest::RunClock(200);
        // One picture every 40 ms reached the screen.
        EXPECT_GE(platform::test::PresentCount(device) - before, 5) << fullScreen;
        // The clip's bright square is near the left edge, halfway down, on a dark wash.
        POINT origin{0, 0};
        if (!fullScreen) ClientToScreen(hwnd, &origin);
        const auto green = [&](int x, int y) {
            const std::uint8_t* p = screen->Pixels() + (origin.y + y) * screen->Pitch() + (origin.x + x) * 2;
            return ((p[0] | p[1] << 8) >> 5) & 0x3F;
        };
        EXPECT_GT(green(90, 240), 50) << fullScreen;
        EXPECT_LT(green(500, 60), 40) << fullScreen;
        video.Close();
        DestroyWindow(hwnd);
    }
}

}  // namespace
