#pragma once

struct SDL_Window;

namespace platform {

// Questions put to the window system directly, where SDL's own record of a window can be wrong: full
// screen under an X server without a window manager leaves the window at its old size while SDL records
// the desktop's.

// The size the window really has, in pixels; false where the window system cannot be asked (SDL's record
// holds then).
bool RealWindowSize(SDL_Window* window, int& width, int& height);
// Moves and sizes the window over the whole of its display (what a window manager does for a full-screen
// window).
void CoverDisplay(SDL_Window* window);

} // namespace platform
