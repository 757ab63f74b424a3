// A game-like window for the display tests.
#pragma once

#include "engine/Globals.h"
#include "platform/Win32.h"

namespace kztest {

inline LRESULT PlainWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// A window of the game's class: a pop-up for full screen, a framed one at (x, y) otherwise.
inline HWND MakeGameWindow(bool fullScreen, int x = 100, int y = 50, int width = 640, int height = 480) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &PlainWindowProc;
    wc.lpszClassName = "TAVRO00";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, "TAVRO00", "TAVRO", fullScreen ? WS_POPUP : WS_OVERLAPPEDWINDOW,
                                fullScreen ? 0 : x, fullScreen ? 0 : y, width, height, nullptr, nullptr, nullptr, nullptr);
    g_hWnd = hwnd;
    return hwnd;
}

}  // namespace kztest
