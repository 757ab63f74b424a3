// The key configuration program around its dialog: the start guard, the hidden main window,
// the message loop, and handing the game its window back when the dialog closes.
#pragma once

#include "platform/Win32.h"

#include <functional>

namespace keytool {

constexpr const char* kMainWindowClass = "Bindwell";
constexpr const char* kMainWindowTitle = "Bindwell";
constexpr const char* kGameWindowClass = "TAVRO00";
constexpr const char* kGameWindowTitle = "TAVRO";

// False when a window of class "VELTRA00" titled "VELTRA" exists: the notice has been shown
// and the program ends with 0.
bool BindwellGuard();

// Registers the class "Bindwell" and creates the main window, which is never shown; a size
// message to it calls `showDialog`. Null when the window cannot be made.
HWND CreateMainWindow(HINSTANCE instance, std::function<void()> showDialog);

// Takes messages until WM_QUIT and returns its exit value. `waitForEvents` runs when the queue
// is empty: it lets the dialog's toolkit work, and returns after a short while at the latest.
int RunMessageLoop(const std::function<void()>& waitForEvents);

// Brings the game's window (class "TAVRO00", title "TAVRO") to the top, focused and maximised,
// when it exists.
void ReturnToGame();

}  // namespace keytool
