/*
 * Notices by two routes that an X11 window was destroyed: an X error naming it, or a DestroyNotify
 * seen in the event loop. Both set one process-wide flag, which IsWindowGone reads. Start installs
 * the error handler and the destructor puts the previous one back, so one watch can run at a time.
 */
#include "engine/sdl/X11WindowWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Engine {

namespace {

// Xlib takes one process-wide error handler; it knows the watched window through these.
Display* gDisplay = nullptr;
XID gWatchedWindow = 0;
bool gWatchedWindowGone = false;
XErrorHandler gPreviousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (gWatchedWindow != 0 && error->resourceid == gWatchedWindow) {
        if (error->error_code == BadWindow || error->error_code == BadDrawable) {
            gWatchedWindowGone = true;
        }
        // Once the window is gone, further errors naming it are dropped whatever their code;
        // before that, a BadMatch, say, still goes to the previous handler.
        if (gWatchedWindowGone) {
            return 0;
        }
    }
    return gPreviousHandler != nullptr ? gPreviousHandler(display, error) : 0;
}

}  // namespace

std::unique_ptr<X11WindowWatch> X11WindowWatch::Start(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // A watch already running also gives null, since the globals hold just one window.
    if (gWatchedWindow != 0 || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    gDisplay = info.info.x11.display;
    gWatchedWindow = info.info.x11.window;
    gWatchedWindowGone = false;
    gPreviousHandler = XSetErrorHandler(OnXError);
    // SDL leaves these events off by default, and See would then get none.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<X11WindowWatch>(new X11WindowWatch());
}

X11WindowWatch::~X11WindowWatch() {
    XSync(gDisplay, False);  // the errors of requests still on their way come to OnXError
    XSetErrorHandler(gPreviousHandler);
    gDisplay = nullptr;
    gWatchedWindow = 0;
    gPreviousHandler = nullptr;
}

void X11WindowWatch::See(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& xevent = event.syswm.msg->msg.x11.event;
    if (xevent.type == DestroyNotify && xevent.xdestroywindow.window == gWatchedWindow) {
        gWatchedWindowGone = true;
    }
}

bool X11WindowWatch::IsWindowGone() const {
    return gWatchedWindowGone;
}

}  // namespace Engine
