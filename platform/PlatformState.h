// State shared by the platform layer's own files; not for the game's code.
#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IDirectDraw7;

struct WindowObject {
    std::string className;
    std::string title;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};
    SDL_Window* sdl = nullptr;
    std::uint32_t sdlId = 0;
    bool alive = true;
    bool foreground = true;
    bool remote = false;         // a handle on a window of another process
    std::string rendezvous;      // that window's rendezvous name
    int listenFd = -1;           // our own window's rendezvous socket
    IDirectDraw7* display = nullptr;  // the display device that draws this window, if any
};

struct HookObject {
    HOOKPROC proc = nullptr;
};

namespace platform {

struct WindowClass {
    WNDCLASSA wc{};
    std::string name;
};

struct PlatformState {
    // clocks
    bool virtualClock = false;
    std::int64_t virtualNanoseconds = 0;
    double sleepZeroMilliseconds = 0.1;
    std::function<void()> sleepHook;

    // windows and messages
    std::vector<WindowClass> classes;
    std::vector<std::unique_ptr<WindowObject>> windows;  // ours and remote handles; never freed while running
    std::deque<MSG> queue;
    std::vector<std::unique_ptr<HookObject>> hooks;      // newest last
    std::function<void()> idleHook;
    std::map<int, EventListener> listeners;
    int nextListener = 1;
    int cursorCount = 0;
    bool videoStarted = false;
    bool videoFailed = false;

    std::vector<test::ShownMessageBox> messageBoxes;
    MessageBoxPresenter messageBoxPresenter;
};

PlatformState& State();

// Shows an icon resource (from LoadIconA) on a window.
void ShowWindowIcon(SDL_Window* window, HICON icon);

// The display device that draws a window: set when a device takes the window, cleared when
// it lets go of it or is deleted. Null for a window no device draws.
void SetWindowDisplay(HWND hwnd, IDirectDraw7* device);
IDirectDraw7* WindowDisplay(HWND hwnd);
void ForgetDisplay(IDirectDraw7* device);

// Window layer internals used by the rendezvous.
WindowObject* FindLocalWindow(const char* className, const char* title);
void RaiseLocalWindow(WindowObject* w, bool maximise);
int OpenRendezvous(const std::string& name);  // listening socket, or -1
std::string RendezvousName(const char* className, const char* title);
void ServeRendezvous(WindowObject* w);        // answers pending requests on w's socket
bool SendRendezvous(const std::string& name, char command);  // false when nobody listens

// Movie devices: advanced to the clock from the message loop.
void ServiceMovies();

}  // namespace platform
