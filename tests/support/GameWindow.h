// A headless test world with a game window in front, for the input devices and the game
// data that looks key names up through them.
#pragma once

#include "tests/support/Headless.h"

namespace kztest {

inline LRESULT QuietProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class GameWindow : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = &QuietProc;
        wc.lpszClassName = "INPUTTEST";
        ASSERT_NE(RegisterClassA(&wc), 0);
        hwnd = CreateWindowExA(0, "INPUTTEST", "Input", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr,
                               nullptr);
        ASSERT_NE(hwnd, nullptr);
    }

    // Lets the platform turn pending SDL events into state and messages, and drops the messages.
    void Drain() {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    HWND hwnd = nullptr;
};

}  // namespace kztest
