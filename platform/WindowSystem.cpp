/*
 * Asks the X server directly about a window's geometry, but only when the build has both its own
 * X11 flag and SDL's X11 driver; otherwise RealWindowSize always reports false and CoverDisplay
 * does nothing. X11Window gets the display and window handle from SDL's window-manager info, and
 * both functions build on it.
 */
#include "platform/WindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(DUSTRUNNER_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#define DUSTRUNNER_ASK_X11 1
#endif

namespace platform {

#ifdef DUSTRUNNER_ASK_X11
namespace {
bool X11Window(SDL_Window* window, Display*& display, Window& xwindow) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo expects the caller's SDL version in info before it fills in the rest.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr && xwindow != 0;
}
} // namespace
#endif

bool RealWindowSize(SDL_Window* window, int& width, int& height) {
    // Zeroed first, so a false return never leaves the caller's earlier values in place.
    width = height = 0;
#ifdef DUSTRUNNER_ASK_X11
    Display* display = nullptr;
    Window xwindow = 0;
    XWindowAttributes attributes;
    // A size of zero counts as no answer, so SDL's record stays in use.
    if (X11Window(window, display, xwindow) && XGetWindowAttributes(display, xwindow, &attributes) &&
        attributes.width > 0 && attributes.height > 0) {
        width = attributes.width;
        height = attributes.height;
        return true;
    }
#else
    (void)window;
#endif
    return false;
}

void CoverDisplay(SDL_Window* window) {
#ifdef DUSTRUNNER_ASK_X11
    Display* display = nullptr;
    Window xwindow = 0;
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return;
    if (!X11Window(window, display, xwindow)) return;
    XMoveResizeWindow(display, xwindow, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XRaiseWindow(display, xwindow);
    // Flushed so the move, resize and raise go to the X server now rather than with the next
    // request.
    XFlush(display);
#else
    (void)window;
#endif
}

} // namespace platform
