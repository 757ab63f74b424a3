// The X server's side of a window, through the connection SDL has opened to it. Where SDL runs
// on another window system (or has no X support) nothing can be asked.
#include "platform/NativeWindow.h"

#include <SDL_syswm.h>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
struct XWindowOf {
    Display* display = nullptr;
    ::Window window = 0;
};

bool X11Window(SDL_Window* window, XWindowOf& x) {
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    x.display = info.info.x11.display;
    x.window = info.info.x11.window;
    return x.display && x.window;
}
#endif

}  // namespace

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    XWindowOf x;
    if (!X11Window(window, x)) return false;
    ::Window root = 0;
    int left = 0, top = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(x.display, x.window, &root, &left, &top, &w, &h, &border, &depth)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
#else
    (void)window;
    (void)width;
    (void)height;
    return false;
#endif
}

bool PlaceWindow(SDL_Window* window, const SDL_Rect& place) {
#if defined(SDL_VIDEO_DRIVER_X11)
    XWindowOf x;
    if (!X11Window(window, x) || place.w <= 0 || place.h <= 0) return false;
    XMoveResizeWindow(x.display, x.window, place.x, place.y, static_cast<unsigned int>(place.w),
                      static_cast<unsigned int>(place.h));
    XRaiseWindow(x.display, x.window);
    XSync(x.display, False);
    return true;
#else
    (void)window;
    (void)place;
    return false;
#endif
}

}  // namespace platform
