/*
 * Supplies the Win32 frame in which the key configuration dialog runs. CreateMainWindow stores the
 * callback that MainWndProc calls on a size message, and RunMessageLoop then alternates between
 * the thread's messages and the dialog toolkit's work until a WM_QUIT ends it.
 */
#include "keytool/Bindwell.h"

#include "platform/Platform.h"

#include <utility>

namespace keytool {
namespace {

std::function<void()> g_showDialog;

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: PostQuitMessage(0); break;
        case WM_SIZE:
            // Calling an empty std::function throws, hence the test.
            if (g_showDialog) g_showDialog();
            break;
        case WM_PAINT: return 1;
        default: break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

bool BindwellGuard() {
    if (!FindWindowA("VELTRA00", "VELTRA")) return true;
    MessageBoxA(nullptr, "\"Kelmora\"를 종료한후 실행하여 주세요.", "[알림]", MB_OK);
    return false;
}

HWND CreateMainWindow(HINSTANCE instance, std::function<void()> showDialog) {
    // Stored before the window exists, because CreateWindowExA already sends messages to
    // MainWndProc before it returns.
    g_showDialog = std::move(showDialog);
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = instance;
    wc.lpszClassName = kMainWindowClass;
    RegisterClassA(&wc);
    constexpr int kDefault = 0;  // the system's default place and size
    HWND hwnd = CreateWindowExA(0, kMainWindowClass, kMainWindowTitle, WS_OVERLAPPEDWINDOW, kDefault, kDefault, 640,
                                480, nullptr, nullptr, instance, nullptr);
    if (hwnd) ShowWindow(hwnd, SW_HIDE);
    return hwnd;
}

int RunMessageLoop(const std::function<void()>& waitForEvents) {
    for (;;) {
        MSG msg{};
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageA reports WM_QUIT like any other message, so it is tested for here; the
            // value given to PostQuitMessage arrives in wParam.
            if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (waitForEvents) waitForEvents();
    }
}

void ReturnToGame() {
    HWND game = FindWindowA(kGameWindowClass, kGameWindowTitle);
    if (!game) return;
    BringWindowToTop(game);
    SetFocus(game);
    ShowWindow(game, SW_SHOWMAXIMIZED);
}

}  // namespace keytool
