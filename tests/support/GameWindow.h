// A headless test world with a game window in front, for the input devices and the game
// data that looks key names up through them.
#pragma once

#include "tests/support/Headless.h"

namespace kztest {

class GameWindow : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        hwnd = MakeTestWindow("INPUTTEST", "Input", 640, 480);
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
