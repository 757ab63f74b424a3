// Movie test helpers: the demo clip written into the test folder, a window to show it in,
// and a message loop driven by the virtual clock.
#pragma once

#include "platform/Platform.h"
#include "tools/datawriter/DemoMovie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kztest {

// Writes the clip at `relative` (slashes) below the current folder, making its folders.
inline void WriteClip(const std::string& relative, const datawriter::MovieShape& shape = {}) {
    const auto folder = std::filesystem::path(relative).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(datawriter::WriteDemoMovie(relative, shape, error)) << error;
}

// A window with a client area of width x height whose procedure is `proc` (none: ignored).
inline HWND MakeWindow(int width, int height, WNDPROC proc = nullptr) {
    UnregisterClassA("KZMOVIETEST", nullptr);  // each window gets the procedure asked for
    return MakeTestWindow("KZMOVIETEST", "movie", width, height,
                          proc ? proc : [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
}

struct Notice {
    WPARAM code;
    LPARAM device;
};

// Runs the message loop for `milliseconds` of virtual time in steps of `step`: each step
// moves the clock, then reads every pending message (dispatching them when asked). Returns
// the movie notifications that were read.
inline std::vector<Notice> RunClock(double milliseconds, double step = 10, bool dispatch = false) {
    std::vector<Notice> seen;
    for (double t = 0; t < milliseconds; t += step) {
        platform::test::AdvanceClock(step);
        MSG m{};
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == MM_MCINOTIFY) seen.push_back(Notice{m.wParam, m.lParam});
            if (dispatch) DispatchMessageA(&m);
        }
    }
    return seen;
}

// Lets `milliseconds` of virtual time pass with the movies running but no message read, as
// when the game thread is busy: what is posted meanwhile waits in the queue.
inline void RunClockUnread(double milliseconds, double step = 10) {
    MSG m{};
    for (double t = 0; t < milliseconds; t += step) {
        platform::test::AdvanceClock(step);
        PeekMessageA(&m, nullptr, WM_NULL, WM_NULL, PM_NOREMOVE);
    }
}

}  // namespace kztest
