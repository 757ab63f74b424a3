// Headless input: SDL events made as a player's devices would make them.
#include "platform/PlatformState.h"

#include <SDL.h>

namespace platform::test {
namespace {

// Does nothing for a null or remote window. SDL copies the pushed event into its queue, so the
// local may go out of scope at once.
void PushWindowEvent(HWND hwnd, Uint8 event) {
    if (!EnsureVideo() || !hwnd || hwnd->remote) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = hwnd->sdlId;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace

// Only queues the event; it takes effect when the queue is next read.
void InjectKey(int sdlScancode, bool down, bool repeat, unsigned short sdlMods) {
    if (!EnsureVideo()) return;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(sdlScancode);
    // The symbol comes from the scancode through the current layout, so position and symbol agree
    // as they do for a real key.
    e.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sdlScancode));
    e.key.keysym.mod = sdlMods;
    SDL_PushEvent(&e);
}

// Sets just the absolute position; the window id, buttons and relative motion stay zero.
void InjectMouseMotion(int x, int y) {
    if (!EnsureVideo()) return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void InjectMinimize(HWND hwnd) { PushWindowEvent(hwnd, SDL_WINDOWEVENT_MINIMIZED); }
void InjectRestore(HWND hwnd) { PushWindowEvent(hwnd, SDL_WINDOWEVENT_RESTORED); }
void InjectFocus(HWND hwnd, bool gained) {
    PushWindowEvent(hwnd, gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}
void InjectClose(HWND hwnd) { PushWindowEvent(hwnd, SDL_WINDOWEVENT_CLOSE); }

}  // namespace platform::test
