// What the window system itself says of a window, and asks of it, where SDL's own idea of the
// window can be wrong: on an X server without a window manager, SDL takes a window it has asked
// to be full screen for as large as the screen, though nothing has made it so.
#pragma once

#include <SDL.h>

namespace platform {

// The window's size as the window system has it; false where that cannot be asked (a window
// system other than X).
bool RealWindowSize(SDL_Window* window, int& width, int& height);
// Asks the window system to give the window this place and size on the screen; false where
// that cannot be asked.
bool PlaceWindow(SDL_Window* window, const SDL_Rect& place);

}  // namespace platform
