#pragma once

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace Engine {

// Watches the X11 window under an SDL window, so that a window destroyed by another client ends
// the run instead of the process: its DestroyNotify reaches the event loop as an SDL system event,
// and the X errors about the gone window are ignored rather than left to Xlib's handler, which
// exits. Other errors still go to the handler that was there before.
class X11WindowWatch {
public:
    // Starts watching the window; null when it is not an X11 window.
    static std::unique_ptr<X11WindowWatch> Start(SDL_Window* window);
    // Ends the watch once the errors of the requests sent so far are in; while SDL is still up,
    // since SDL puts Xlib's own handler back before it closes the display.
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Looks at an event of the loop for the window's destruction.
    void See(const SDL_Event& event);
    // True once the window is known to be gone.
    bool IsWindowGone() const;

private:
    X11WindowWatch() = default;
};

}  // namespace Engine
