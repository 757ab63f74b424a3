// A game-like window for the display tests.
#pragma once

#include "engine/app/Globals.h"
#include "platform/Win32.h"
#include "tests/support/Headless.h"

namespace kztest {

// A window of the game's class: a pop-up for full screen, a framed one at (x, y) otherwise.
inline HWND MakeGameWindow(bool fullScreen, int x = 100, int y = 50, int width = 640, int height = 480) {
    HWND hwnd = MakeTestWindow("TAVRO00", "TAVRO", width, height, &DefWindowProcA,
                               fullScreen ? WS_POPUP : WS_OVERLAPPEDWINDOW, fullScreen ? 0 : x, fullScreen ? 0 : y);
    g_hWnd = hwnd;
    return hwnd;
}

}  // namespace kztest
