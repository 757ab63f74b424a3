// The display device: set-up in both modes, presenting, the frame rate, lost surfaces and
// the set-up failures.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "engine/app/Globals.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"

namespace {

using kztest::Get;
using kztest::MakeGameWindow;
using kztest::Paint;

// Sets up the display in full screen or in a window on a simulated platform, presents frames and
// reads the result back from the primary surface. A test switches on the faults it wants, then
// calls Init, which makes the primary and the back buffer, and only after that paints the back
// buffer and calls Present. The faults and the clock belong to the platform, not to a display, so
// a fault has to be set before the call it should break, and the clock moved before the Present
// that should notice it.
class Display : public kztest::Headless {
protected:
    // A fault switch outlives the test that set it, and several tests leave theirs on. Without
    // this reset a leftover noClipper would make the next windowed Init end the process.
    void TearDown() override {
        platform::test::Faults() = {};
        Headless::TearDown();
    }
};

TEST_F(Display, FullScreenHasAFlipChainOfTheModesSize) {
    HWND hwnd = MakeGameWindow(true);
    CKZDisplay display;
    EXPECT_EQ(display.Init(hwnd, 640, 480, 16, 0, 1), 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    ASSERT_NE(dd, nullptr);
    EXPECT_EQ(display.m_pBackBuffer, dd->m_pBackBuffer);
    EXPECT_EQ(dd->m_bFullScreen, 1);
    for (CKZSurface* s : {dd->m_pPrimary, dd->m_pBackBuffer}) {
        EXPECT_EQ(s->m_nWidth, 640);
        EXPECT_EQ(s->m_nHeight, 480);
        EXPECT_EQ(s->m_rcClip.right, 640);
        EXPECT_EQ(s->m_PixelFormat.bitsPerPixel, 16);
        EXPECT_TRUE(s->m_pSurface->m_caps & DDSCAPS_VIDEOMEMORY);
    }
    // The surface the game draws into must be the very one linked behind the primary, or a flip
    // would show something else.
    EXPECT_EQ(dd->m_pPrimary->m_pSurface->m_back, dd->m_pBackBuffer->m_pSurface);
    // Full green is six bits at shift 5 in this format: 63 << 5 = 0x07E0.
    EXPECT_EQ(dd->ConvertColor(0x00FF00), 0x07E0u);
    EXPECT_EQ(dd->SetFullScreenMode(hwnd, 640, 480, 16, 0), -1);  // the mode is set once
    EXPECT_EQ(dd->SetWindowedMode(hwnd, 640, 480), -1);
}

TEST_F(Display, WithoutVideoMemoryTheChainIsMadeInSystemMemory) {
    platform::test::Faults().noVideoMemory = true;
    CKZDisplay display;
    display.Init(MakeGameWindow(true), 640, 480, 16, 0, 1);
    EXPECT_TRUE(display.m_pBackBuffer->m_pSurface->m_caps & DDSCAPS_SYSTEMMEMORY);
    EXPECT_TRUE(display.m_pDirectDraw->m_pPrimary->m_pSurface->m_caps & DDSCAPS_SYSTEMMEMORY);
}

TEST_F(Display, ARefusedModeShowsItsMessageAndEndsTheGame) {
    platform::test::Faults().refuseMode = true;
    HWND hwnd = MakeGameWindow(true);
    CKZDisplay display;
    // Init ends the process, so EXPECT_EXIT runs it in a child and matches the message against its
    // error output. The brackets are escaped because the text is a pattern.
    EXPECT_EXIT(display.Init(hwnd, 640, 480, 16, 0, 1), ::testing::ExitedWithCode(1),
                "풀비디오 모드 실패 \\[640,480,16\\]");
}

TEST_F(Display, AWindowThatCannotBeSetUpShowsItsMessageAndEndsTheGame) {
    platform::test::Faults().noClipper = true;
    HWND hwnd = MakeGameWindow(false);
    CKZDisplay display;
    EXPECT_EXIT(display.Init(hwnd, 640, 480, 16, 0, 0), ::testing::ExitedWithCode(1),
                "에디트 비디오 모드 실패 \\[640,480,16\\]");
}

TEST_F(Display, SetUpCodesTellWhatFailed) {
    HWND hwnd = MakeGameWindow(true);
    {
        // Each block takes a fresh CKZDirectDraw, so no state of a failed set-up reaches the next
        // one. This fault is switched off again because it could hide the codes expected below.
        platform::test::Faults().noDevice = true;
        CKZDirectDraw dd;
        EXPECT_EQ(dd.SetFullScreenMode(hwnd, 640, 480, 16, 0), -1);
        EXPECT_EQ(dd.SetWindowedMode(hwnd, 640, 480), -1);
        platform::test::Faults().noDevice = false;
    }
    {
        CKZDirectDraw dd;
        EXPECT_EQ(dd.SetFullScreenMode(nullptr, 640, 480, 16, 0), -2);
    }
    {
        CKZDirectDraw dd;
        EXPECT_EQ(dd.SetFullScreenMode(hwnd, 640, 480, 32, 0), -4);  // the screen shows 5-6-5 only
    }
    {
        platform::test::Faults().noClipper = true;
        CKZDirectDraw dd;
        EXPECT_EQ(dd.SetWindowedMode(hwnd, 640, 480), -16);
    }
}

TEST_F(Display, AFlipShowsTheBackBufferAndWaitsOnlyForWaitFlagOne) {
    CKZDisplay display;
    display.Init(MakeGameWindow(true), 640, 480, 16, 0, 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    display.m_pBackBuffer->Clear(0x1234);
    EXPECT_EQ(dd->Present(0, 0, 0), DD_OK);
    EXPECT_EQ(Get(*dd->m_pPrimary, 639, 479), 0x1234u);
    EXPECT_FALSE(platform::test::PresentedWithVsync(dd->m_pDD));
    EXPECT_EQ(dd->Present(1, 0, 0), DD_OK);
    EXPECT_TRUE(platform::test::PresentedWithVsync(dd->m_pDD));
    EXPECT_EQ(dd->Present(2, 0, 0), DD_OK);
    EXPECT_FALSE(platform::test::PresentedWithVsync(dd->m_pDD));
    EXPECT_EQ(platform::test::PresentCount(dd->m_pDD), 3);
}

TEST_F(Display, TheFrameRateIsCountedOverJustMoreThanASecond) {
    CKZDisplay display;
    display.Init(MakeGameWindow(true), 640, 480, 16, 0, 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    // 100 frames of 10 ms reach exactly 1000 ms, which is not enough yet: the rate stays 0 until
    // more than a second has passed.
    for (int frame = 1; frame <= 100; ++frame) {
        platform::test::AdvanceClock(10);
        dd->Present(0, 0, 0);
        ASSERT_EQ(dd->m_nFps, 0) << frame;
    }
    platform::test::AdvanceClock(10);
    dd->Present(0, 0, 0);
    // 100 * 1000 / 1010 is 99.01, cut to 99. The present that closes the count is already the
    // first frame of the next one, which leaves the frame count at 1.
    EXPECT_EQ(dd->m_nFps, 99);  // 100 frames in 1010 ms
    EXPECT_EQ(dd->m_dwFrameCount, 1u);
}

TEST_F(Display, TheInfoLineIsDrawnInWhiteOnlyWhenAskedFor) {
    CKZDisplay display;
    display.Init(MakeGameWindow(true), 640, 480, 16, 0, 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    auto white = [&](CKZSurface& s) {
        int n = 0;
        for (DWORD v : kztest::Pixels(s)) n += v == 0xFFFF;
        return n;
    };
    dd->Present(0, 0, 0);
    EXPECT_EQ(white(*dd->m_pPrimary), 0);
    // Starting from black, white pixels on the primary can only come from the info line.
    dd->m_pBackBuffer->Clear(0);
    dd->Present(0, 0, 1);
    EXPECT_GT(white(*dd->m_pPrimary), 100);
    // A device context taken for the text must be given back before Present returns.
    EXPECT_EQ(dd->m_pBackBuffer->m_nDCCount, 0u);
}

TEST_F(Display, ALostFlipChainIsRestoredAndTheNextFrameShowsNormally) {
    CKZDisplay display;
    display.Init(MakeGameWindow(true), 640, 480, 16, 0, 1);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    platform::test::LoseAllSurfaces(dd->m_pDD);
    const int shown = platform::test::PresentCount(dd->m_pDD);
    EXPECT_EQ(dd->Present(0, 0, 0), DD_OK);  // the restore's result; the frame is dropped
    EXPECT_EQ(platform::test::PresentCount(dd->m_pDD), shown);
    EXPECT_EQ(dd->m_pPrimary->m_pSurface->IsLost(), DD_OK);
    EXPECT_EQ(dd->m_pBackBuffer->m_pSurface->IsLost(), DD_OK);
    dd->m_pBackBuffer->Clear(0x4321);
    dd->Present(0, 0, 0);
    EXPECT_EQ(Get(*dd->m_pPrimary, 10, 10), 0x4321u);
}

TEST_F(Display, AWindowCopiesTheBackBufferIntoItsPlaceOnTheDesktop) {
    HWND hwnd = MakeGameWindow(false, 100, 50);
    CKZDisplay display;
    display.Init(hwnd, 640, 480, 16, 0, 0);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    EXPECT_EQ(dd->m_bFullScreen, 0);
    EXPECT_EQ(dd->m_nBpp, 16);
    // In a window the primary is the whole desktop, so the pixels below are addressed in desktop
    // coordinates.
    EXPECT_EQ(dd->m_pPrimary->m_nWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(dd->m_pPrimary->m_nHeight, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(dd->m_pBackBuffer->m_nWidth, 640);
    // Neighbouring pixels differ by 7 across and 3 down, so a copy that lands one pixel off shows
    // up.
    Paint(*dd->m_pBackBuffer, [](int x, int y) { return static_cast<DWORD>((x * 7 + y * 3) & 0xFFFF); });
    platform::test::AdvanceClock(3);
    const double before = platform::test::ClockMilliseconds();
    EXPECT_EQ(dd->Present(1, 0, 0), DD_OK);
    EXPECT_GT(platform::test::ClockMilliseconds(), before);  // waited for the vertical blank
    // The pattern is 0 at its origin, the same as an untouched desktop, so only the next check,
    // with 7 + 3 = 10, proves that something was copied.
    EXPECT_EQ(Get(*dd->m_pPrimary, 100, 50), 0u);
    EXPECT_EQ(Get(*dd->m_pPrimary, 101, 51), static_cast<DWORD>(7 + 3));
    EXPECT_EQ(Get(*dd->m_pPrimary, 100 + 639, 50 + 479), static_cast<DWORD>((639 * 7 + 479 * 3) & 0xFFFF));
    // Columns 99 and 740 lie just outside the 640 columns that start at 100.
    EXPECT_EQ(Get(*dd->m_pPrimary, 99, 50), 0u);
    EXPECT_EQ(Get(*dd->m_pPrimary, 740, 50), 0u);
    EXPECT_EQ(platform::test::PresentCount(dd->m_pDD), 1);
}

TEST_F(Display, AWindowLargerThanTheBackBufferShowsOnlyTheBackBuffer) {
    HWND hwnd = MakeGameWindow(false, 20, 10, 800, 600);
    CKZDisplay display;
    display.Init(hwnd, 640, 480, 16, 0, 0);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    dd->m_pBackBuffer->Clear(0x0F0F);
    EXPECT_EQ(dd->Present(0, 0, 0), DD_OK);
    // Unstretched, the picture ends at column 659 and row 489 although the client area runs on to
    // 819 and 609.
    EXPECT_EQ(Get(*dd->m_pPrimary, 20 + 639, 10 + 479), 0x0F0Fu);
    EXPECT_EQ(Get(*dd->m_pPrimary, 20 + 640, 10 + 479), 0u);
    EXPECT_EQ(Get(*dd->m_pPrimary, 20 + 639, 10 + 480), 0u);
    EXPECT_EQ(dd->Present(0, 1, 0), DD_OK);  // whole: stretched over the client area
    EXPECT_EQ(Get(*dd->m_pPrimary, 20 + 799, 10 + 599), 0x0F0Fu);
}

TEST_F(Display, ALostWindowBackBufferIsRestoredAtThePresent) {
    CKZDisplay display;
    display.Init(MakeGameWindow(false), 640, 480, 16, 0, 0);
    CKZDirectDraw* dd = display.m_pDirectDraw;
    platform::test::LoseSurface(dd->m_pBackBuffer->m_pSurface);
    EXPECT_EQ(dd->Present(0, 0, 0), DD_OK);
    EXPECT_EQ(dd->m_pBackBuffer->m_pSurface->IsLost(), DD_OK);
    // The present has already restored the back buffer, so nothing is left to do and the result is
    // 0.
    EXPECT_EQ(dd->RestoreSurfaces(), 0);
}

}  // namespace
