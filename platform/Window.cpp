// Window classes, windows and the one thread's message queue, on SDL2.
// SDL events become the window messages the game expects; mouse motion is dropped here,
// since each message costs the main loop a pass without a frame.
#include "platform/AudioMixer.h"
#include "platform/PlatformState.h"

#include <SDL.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {

// Gives the game Windows-style window, message and keyboard-hook calls on top of SDL2. PumpEvents
// polls SDL, Translate turns an event into a posted message, PeekMessageA or GetMessageA takes it
// from the queue, and DispatchMessageA passes it to the window's procedure; SendMessageA calls
// that procedure at once, past the queue. All of it shares the one state object returned here,
// built on first use, and nothing locks it, so the calls belong on one thread. A class must be
// registered before a window can be created from it. DestroyWindow only marks a record dead;
// test::Reset frees it.
PlatformState& State() {
    static PlatformState state;
    return state;
}

namespace {

// Both halves are masked to 16 bits, so a negative low value cannot spill into the high word: low
// -1 and high 2 give 0x0002FFFF.
constexpr LPARAM MakeLParam(int low, int high) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(low & 0xFFFF));
}

// Remote records, made by FindWindowA, have no procedure or SDL window here, so calls that need
// one test this first. The test reads through the handle, so its record must still exist, dead or
// alive.
bool IsLocal(HWND hwnd) { return hwnd && !hwnd->remote && hwnd->alive; }

// Class names compare without regard to case. The result points into the class list, so use it
// before a class is added or removed.
WindowClass* FindClass(const char* name) {
    if (!name) return nullptr;
    for (auto& c : State().classes)
        if (strcasecmp(c.name.c_str(), name) == 0) return &c;
    return nullptr;
}

WindowObject* WindowFromSdlId(std::uint32_t id) {
    for (auto& w : State().windows)
        if (!w->remote && w->alive && w->sdlId == id) return w.get();
    return nullptr;
}

WindowObject* FirstLocalWindow() {
    for (auto& w : State().windows)
        if (!w->remote && w->alive) return w.get();
    return nullptr;
}

// Appends without checking the window. A null window is valid and is how WM_QUIT travels.
void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = timeGetTime();
    State().queue.push_back(m);
}

// The keyboard hook chain, newest first; a non-zero answer swallows the key.
LRESULT RunKeyboardHooks(WPARAM vk, LPARAM flags) {
    // Only the newest hook is called here; older ones run only if that procedure passes the key on
    // through CallNextHookEx.
    auto& hooks = State().hooks;
    if (hooks.empty()) return 0;
    return hooks.back()->proc(HC_ACTION, vk, flags);
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    bool extended = false;
    // A key without a virtual key code is dropped here, before the hooks can see it.
    const int vk = VirtualKeyFromScancode(key.keysym.scancode, &extended);
    if (vk == 0) return;
    const bool down = key.type == SDL_KEYDOWN;
    // Alt itself is tested as well as the modifier state, because the modifier may already be
    // clear when Alt's own release arrives.
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
    // F10 counts as a system key even without Alt, but bit 29 below is set for Alt alone.
    const bool system = alt || vk == VK_F10;
    LPARAM flags = 1;  // repeat count
    flags |= static_cast<LPARAM>(key.keysym.scancode & 0xFF) << 16;
    if (extended) flags |= LPARAM{1} << 24;
    if (alt) flags |= LPARAM{1} << 29;
    // Bit 30 says the key was already down, which holds for a release and for an auto-repeat; bit
    // 31 marks the release. Releasing a plain key with SDL scancode 4 gives 1 + 0x40000 + bits 30
    // and 31, that is 0xC0040001 in the low 32 bits.
    if (!down || key.repeat) flags |= LPARAM{1} << 30;
    if (!down) flags |= static_cast<LPARAM>(std::uint32_t{1} << 31);
    // Hooks run during translation, not when the message is read, so a swallowed key never enters
    // the queue.
    if (RunKeyboardHooks(static_cast<WPARAM>(vk), flags) != 0) return;
    WindowObject* target = WindowFromSdlId(key.windowID);
    if (!target) target = FirstLocalWindow();
    if (!target) return;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    Post(target, message, static_cast<WPARAM>(vk), flags);
}

void TranslateWindowEvent(const SDL_WindowEvent& e) {
    WindowObject* w = WindowFromSdlId(e.windowID);
    if (!w) return;
    // The size comes from the stored rectangle, not from the SDL event, so a restored window
    // reports the size it was created with.
    const LPARAM size = MakeLParam(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Post(w, WM_SIZE, SIZE_MINIMIZED, 0); break;
        case SDL_WINDOWEVENT_RESTORED: Post(w, WM_SIZE, SIZE_RESTORED, size); break;
        case SDL_WINDOWEVENT_MAXIMIZED: Post(w, WM_SIZE, SIZE_MAXIMIZED, size); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            w->foreground = true;
            // Audio learns of the focus change at once, while WM_ACTIVATEAPP waits in the queue
            // until the game reads it.
            audio::OnFocusChanged(w, true);
            Post(w, WM_ACTIVATEAPP, 1, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            w->foreground = false;
            audio::OnFocusChanged(w, false);
            Post(w, WM_ACTIVATEAPP, 0, 0);
            break;
        // Closing is only a request: the window stays until its procedure acts on it, for example
        // by passing WM_CLOSE to DefWindowProcA.
        case SDL_WINDOWEVENT_CLOSE: Post(w, WM_CLOSE, 0, 0); break;
        default: break;
    }
}

void TranslateMouseButton(const SDL_MouseButtonEvent& b) {
    WindowObject* w = WindowFromSdlId(b.windowID);
    if (!w) w = FirstLocalWindow();
    if (!w) return;
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    UINT message = 0;
    switch (b.button) {
        case SDL_BUTTON_LEFT: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
        // Other buttons leave before the post, so a message number of 0 is never queued from here.
        default: return;
    }
    Post(w, message, 0, MakeLParam(b.x, b.y));
}

void Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(e.key); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(e.button); break;
        case SDL_QUIT:  // the last window closed, or the process was asked to stop
            // SDL can report both a window close and a quit for the last window, which queues
            // WM_CLOSE twice. If the first destroys the window, DestroyWindow also drops the
            // second.
            if (WindowObject* w = FirstLocalWindow()) Post(w, WM_CLOSE, 0, 0);
            break;
        default: break;  // mouse motion, text input and the rest never become messages
    }
}

// A null window matches messages of every window, and a filter of 0 to 0 matches every message;
// otherwise both bounds are inclusive.
bool Matches(const MSG& m, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (hwnd && m.hwnd != hwnd) return false;
    if ((filterMin || filterMax) && (m.message < filterMin || m.message > filterMax)) return false;
    return true;
}

}  // namespace

bool IsHeadless() {
    // SDL can name its driver only once video is running; before that the environment variable is
    // the only sign of it.
    const char* driver = State().videoStarted ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool EnsureVideo() {
    auto& s = State();
    if (s.videoStarted) return true;
    if (s.videoFailed) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "game: no video: %s\n", SDL_GetError());
        // The failure is remembered, so later calls return false without trying SDL or printing
        // again.
        s.videoFailed = true;
        return false;
    }
    // SDL may start with text input on, which would add text events that Translate only discards.
    SDL_StopTextInput();
    s.videoStarted = true;
    return true;
}

SDL_Window* GetSdlWindow(HWND hwnd) { return IsLocal(hwnd) ? hwnd->sdl : nullptr; }

void SetWindowDisplay(HWND hwnd, IDirectDraw7* device) {
    if (IsLocal(hwnd)) hwnd->display = device;
}

IDirectDraw7* WindowDisplay(HWND hwnd) { return IsLocal(hwnd) ? hwnd->display : nullptr; }

void ForgetDisplay(IDirectDraw7* device) {
    // Windows a test run has already dropped are not in the list any more, so only live
    // records are touched.
    for (auto& w : State().windows)
        if (w->display == device) w->display = nullptr;
}

bool IsForeground(HWND hwnd) { return IsLocal(hwnd) && hwnd->foreground; }

void PumpEvents() {
    auto& s = State();
    // Rendezvous descriptors are served apart from SDL's events, and before the early return for
    // missing video.
    for (auto& w : s.windows)
        if (!w->remote && w->alive && w->listenFd >= 0) ServeRendezvous(w.get());
    if (!s.videoStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Listeners get the raw event before translation, including the mouse motion that
        // Translate drops. A listener must not remove itself from inside this call, because the
        // loop still holds its place at that entry.
        for (auto& [id, listener] : s.listeners) listener(&e);
        Translate(e);
    }
}

int AddEventListener(EventListener listener) {
    auto& s = State();
    // Ids only count up, and test::Reset leaves the counter alone, so an old id cannot remove a
    // newer listener.
    const int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void RemoveEventListener(int id) { State().listeners.erase(id); }

// A null class name or title matches anything. The class compares without regard to case, the
// title exactly; the first match in creation order wins.
WindowObject* FindLocalWindow(const char* className, const char* title) {
    for (auto& w : State().windows) {
        if (w->remote || !w->alive) continue;
        if (className && strcasecmp(w->className.c_str(), className) != 0) continue;
        if (title && w->title != title) continue;
        return w.get();
    }
    return nullptr;
}

void RaiseLocalWindow(WindowObject* w, bool maximise) {
    if (!w->sdl) return;
    SDL_ShowWindow(w->sdl);
    // A minimised window is restored before it is maximised or raised, so those steps act on a
    // window that is back on screen.
    if (SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(w->sdl);
    if (maximise) SDL_MaximizeWindow(w->sdl);
    SDL_RaiseWindow(w->sdl);
}

namespace {
// The list is a local static so that AddResetHook works even when called while another file's
// globals are being initialised.
std::vector<void (*)()>& ResetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

void AddResetHook(void (*hook)()) { ResetHooks().push_back(hook); }

namespace test {

void SetIdleHook(std::function<void()> hook) { State().idleHook = std::move(hook); }

const std::vector<ShownMessageBox>& MessageBoxes() { return State().messageBoxes; }

int WindowCount() {
    int n = 0;
    for (auto& w : State().windows)
        if (!w->remote && w->alive) ++n;
    return n;
}

void Reset() {
    // The hooks run first, while windows, listeners and queue still exist for them to clean up
    // against.
    for (auto hook : ResetHooks()) hook();
    auto& s = State();
    for (auto& w : s.windows) {
        if (w->sdl) SDL_DestroyWindow(w->sdl);
        if (w->listenFd >= 0) ::close(w->listenFd);
    }
    // Frees every record without sending WM_DESTROY, so no HWND from before the reset may be used
    // again. The video flags are not touched, so SDL stays up for the next test.
    s.windows.clear();
    s.classes.clear();
    s.queue.clear();
    s.hooks.clear();
    s.listeners.clear();
    s.idleHook = nullptr;
    s.sleepHook = nullptr;
    s.messageBoxes.clear();
    s.messageBoxPresenter = nullptr;
    s.cursorCount = 0;
    s.virtualClock = false;
    s.virtualNanoseconds = 0;
}

}  // namespace test
}  // namespace platform

using platform::State;

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    // Names differing only in case count as duplicates and are refused.
    if (platform::FindClass(wc->lpszClassName)) return 0;
    platform::WindowClass c;
    c.wc = *wc;
    c.name = wc->lpszClassName;
    c.wc.lpszClassName = nullptr;  // the copy in `name` is the one kept
    State().classes.push_back(std::move(c));
    // The new list size serves as the atom, so success is non-zero: the first class gives 1.
    // Lookups here go by name, not by atom.
    return static_cast<ATOM>(State().classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    auto& classes = State().classes;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (className && strcasecmp(it->name.c_str(), className) == 0) {
            // Existing windows are unaffected, since each copied the class name and procedure when
            // it was created.
            classes.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, void*) {
    // The class is checked first, so an unknown name fails without starting SDL video.
    platform::WindowClass* c = platform::FindClass(className);
    if (!c || !platform::EnsureVideo()) return nullptr;
    auto w = std::make_unique<WindowObject>();
    w->className = c->name;
    w->title = title ? title : "";
    w->proc = c->wc.lpfnWndProc;
    w->style = style;
    w->exStyle = exStyle;
    // Right and bottom are exclusive: x 100 with width 640 gives right 740.
    w->rect = RECT{x, y, x + width, y + height};
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (style & WS_POPUP) flags |= SDL_WINDOW_BORDERLESS;
    const int sx = (style & WS_POPUP) ? x : SDL_WINDOWPOS_CENTERED;
    const int sy = (style & WS_POPUP) ? y : SDL_WINDOWPOS_CENTERED;
    w->sdl = SDL_CreateWindow(w->title.c_str(), sx, sy, width, height, flags);
    // The record is still owned by `w` here, so a failed creation frees it and leaves nothing in
    // the list.
    if (!w->sdl) return nullptr;
    w->sdlId = SDL_GetWindowID(w->sdl);
    platform::ShowWindowIcon(w->sdl, c->wc.hIcon);
    HWND hwnd = w.get();
    // The record joins the list before WM_CREATE, so the procedure can already use its handle, for
    // example with IsWindow. Moving the owner does not move the object, so `hwnd` stays valid.
    State().windows.push_back(std::move(w));
    hwnd->listenFd = platform::OpenRendezvous(platform::RendezvousName(hwnd->className.c_str(), hwnd->title.c_str()));
    SendMessageA(hwnd, WM_CREATE, 0, 0);
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
    if (!platform::IsLocal(hwnd)) return FALSE;
    // Must come before `alive` is cleared, because SendMessageA ignores a dead window.
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    hwnd->alive = false;
    if (hwnd->listenFd >= 0) {
        ::close(hwnd->listenFd);
        hwnd->listenFd = -1;
    }
    if (hwnd->sdl) {
        SDL_DestroyWindow(hwnd->sdl);
        hwnd->sdl = nullptr;
    }
    auto& q = State().queue;
    // Drops what is still queued for this window. A WM_QUIT posted during WM_DESTROY survives,
    // because its window is null.
    q.erase(std::remove_if(q.begin(), q.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }), q.end());
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    for (auto& w : State().windows)
        if (w.get() == hwnd) return hwnd->alive ? TRUE : FALSE;
    return FALSE;
}

BOOL ShowWindow(HWND hwnd, int cmd) {
    if (!hwnd) return FALSE;
    if (hwnd->remote) {
        // Only SW_SHOWMAXIMIZED sends 'M'; every other command sends 'R'. For a remote window the
        // result says whether the send worked, not whether the window was visible.
        const char command = cmd == SW_SHOWMAXIMIZED ? 'M' : 'R';
        return platform::SendRendezvous(hwnd->rendezvous, command) ? TRUE : FALSE;
    }
    if (!hwnd->alive) return FALSE;
    // Read before the switch changes it, since the return value reports the earlier visibility.
    const bool wasVisible = hwnd->sdl && (SDL_GetWindowFlags(hwnd->sdl) & SDL_WINDOW_SHOWN);
    const LPARAM size = platform::MakeLParam(hwnd->rect.right - hwnd->rect.left, hwnd->rect.bottom - hwnd->rect.top);
    switch (cmd) {
        case SW_HIDE:
            SDL_HideWindow(hwnd->sdl);
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            SDL_MinimizeWindow(hwnd->sdl);
            // Sent rather than posted, so the game has handled the new size before ShowWindow
            // returns. SDL may report the same change later, which then arrives as a posted
            // WM_SIZE.
            SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
            break;
        case SW_SHOWMAXIMIZED:
            platform::RaiseLocalWindow(hwnd, true);
            SendMessageA(hwnd, WM_SIZE, SIZE_MAXIMIZED, size);
            break;
        default:
            platform::RaiseLocalWindow(hwnd, false);
            SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, size);
            break;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) { return platform::IsLocal(hwnd) ? TRUE : FALSE; }

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_CLOSE) DestroyWindow(hwnd);
    return 0;
}

LONG GetWindowLongA(HWND hwnd, int index) {
    if (!platform::IsLocal(hwnd) || index != GWL_STYLE) return 0;
    return static_cast<LONG>(hwnd->style);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    if (!platform::IsLocal(hwnd) || !rect) return FALSE;
    *rect = hwnd->rect;
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    if (!platform::IsLocal(hwnd) || !rect) return FALSE;
    *rect = RECT{0, 0, hwnd->rect.right - hwnd->rect.left, hwnd->rect.bottom - hwnd->rect.top};
    return TRUE;
}

int GetSystemMetrics(int index) {
    SDL_DisplayMode mode{};
    // Without video or a desktop mode the answers fall back to 640 by 480.
    const bool known = platform::EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    switch (index) {
        case SM_CXSCREEN: return known ? mode.w : 640;
        case SM_CYSCREEN: return known ? mode.h : 480;
        default: return 0;
    }
}

int ShowCursor(BOOL show) {
    auto& s = State();
    // Calls add up, and the cursor shows while the count is 0 or more: two hides from 0 give -2,
    // and two shows are needed to bring it back.
    s.cursorCount += show ? 1 : -1;
    if (s.videoStarted) SDL_ShowCursor(s.cursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s.cursorCount;
}

HWND FindWindowA(LPCSTR className, LPCSTR title) {
    if (WindowObject* w = platform::FindLocalWindow(className, title)) return w;
    // The rendezvous name is built from both strings, so a search beyond this process needs both,
    // while the local search above accepts either as null.
    if (!className || !title) return nullptr;
    const std::string name = platform::RendezvousName(className, title);
    if (!platform::SendRendezvous(name, 'P')) return nullptr;
    // An earlier record for the same name is reused, so repeated searches return the same handle
    // and the list does not grow.
    for (auto& w : State().windows)
        if (w->remote && w->rendezvous == name) return w.get();
    auto w = std::make_unique<WindowObject>();
    w->remote = true;
    w->className = className;
    w->title = title;
    w->rendezvous = name;
    HWND hwnd = w.get();
    State().windows.push_back(std::move(w));
    return hwnd;
}

BOOL BringWindowToTop(HWND hwnd) {
    if (!hwnd) return FALSE;
    if (hwnd->remote) return platform::SendRendezvous(hwnd->rendezvous, 'R') ? TRUE : FALSE;
    if (!hwnd->alive) return FALSE;
    platform::RaiseLocalWindow(hwnd, false);
    return TRUE;
}

HWND SetFocus(HWND hwnd) {
    BringWindowToTop(hwnd);
    return nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) { return BringWindowToTop(hwnd); }

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !platform::IsLocal(hwnd)) return FALSE;
    platform::Post(hwnd, msg, wParam, lParam);
    return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!platform::IsLocal(hwnd) || !hwnd->proc) return 0;
    return hwnd->proc(hwnd, msg, wParam, lParam);
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    platform::ServiceMovies();  // playing movies move on while the game reads its messages
    auto& q = State().queue;
    // SDL is polled only when the queue is empty, so messages already waiting are delivered before
    // new input is translated.
    if (q.empty()) platform::PumpEvents();
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!platform::Matches(*it, hwnd, filterMin, filterMax)) continue;
        if (msg) *msg = *it;
        // Erasing invalidates the iterator, so the function returns straight after. Without
        // PM_REMOVE the message stays and the next call can return it again.
        if (removeMsg & PM_REMOVE) q.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    MSG m{};
    for (;;) {
        if (PeekMessageA(&m, hwnd, filterMin, filterMax, PM_REMOVE)) break;
        auto& s = State();
        // The idle hook replaces the wait entirely; unless a matching message turns up, for
        // instance one it posts, this loop goes on.
        if (s.idleHook) {
            s.idleHook();
        } else if (s.videoStarted) {
            // Waits up to 20 ms. With a null event SDL leaves the arrival in its own queue, where
            // the next PumpEvents picks it up.
            SDL_WaitEventTimeout(nullptr, 20);
        } else {
            ::usleep(20'000);
        }
    }
    if (msg) *msg = m;
    // FALSE on WM_QUIT is what ends the caller's message loop; the exit code is in wParam.
    return m.message == WM_QUIT ? FALSE : TRUE;
}

// Queues no character message; it only reports whether the message was a key press.
BOOL TranslateMessage(const MSG* msg) {
    return msg && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    // Messages without a window, such as WM_QUIT, go to no procedure.
    if (!msg || !platform::IsLocal(msg->hwnd) || !msg->hwnd->proc) return 0;
    return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) { platform::Post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD) {
    if (idHook != WH_KEYBOARD || !proc) return nullptr;
    auto h = std::make_unique<HookObject>();
    h->proc = proc;
    HHOOK hook = h.get();
    // The end of the list is the newest hook, the one RunKeyboardHooks calls.
    State().hooks.push_back(std::move(h));
    return hook;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    auto& hooks = State().hooks;
    for (std::size_t i = hooks.size(); i-- > 0;) {
        if (hooks[i].get() != hook) continue;
        // Passes to the next older hook. With A installed before B, B hands on to A; A has nothing
        // older and gets 0, which lets the key through.
        return i > 0 ? hooks[i - 1]->proc(code, wParam, lParam) : 0;
    }
    return 0;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    auto& hooks = State().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [hook](const auto& h) { return h.get() == hook; });
    if (it == hooks.end()) return FALSE;
    // Frees the hook object, so the handle is dead afterwards; the remaining hooks keep their
    // order.
    hooks.erase(it);
    return TRUE;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }
