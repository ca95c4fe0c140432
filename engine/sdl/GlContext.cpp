/*
 * Makes and tears down the OpenGL ES 3 context, either on a window the caller owns or on a hidden
 * one made here. Both factories pin the driver modules first and share MakeCurrentContext. The two
 * ownership flags record what the destructor must undo, so a caller's window and video subsystem
 * are left alone.
 */
#include "engine/sdl/GlContext.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr const char* kPackages = "libegl1, libegl-mesa0, libgles2 and libgl1-mesa-dri";

// SDL makes a new context current as it creates it, and the attribute query needs one. The error
// is set by hand when the version is too low, so that the callers, which log SDL_GetError, have a
// reason to print.
void* MakeCurrentContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        return nullptr;
    }
    int major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    if (major < 3) {
        SDL_GL_DeleteContext(context);
        SDL_SetError("the context is not OpenGL ES 3");
        return nullptr;
    }
    return context;
}

}  // namespace

void GlContext::RequestAttributes() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Eight bits match the 0xFF mask of the render backend's stencil tests.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void GlContext::KeepDriversLoaded() {
    // Mesa's driver modules are unloaded at exit, after which what they keep cannot be traced
    // back and reads as leaked; keeping them mapped keeps the leak check meaningful.
    static std::once_flag once;
    std::call_once(once, [] {
        // The results are ignored: where a module does not exist, dlopen returns null and nothing
        // is pinned.
        dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
#ifdef PELKO_SWRAST_DRI
        dlopen(PELKO_SWRAST_DRI, RTLD_NOW | RTLD_NODELETE);
#endif
    });
}

std::unique_ptr<GlContext> GlContext::CreateOffscreen() {
    KeepDriversLoaded();
    // Video that is already running keeps its driver and hints, and is not shut down with this
    // context.
    bool ownsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (ownsVideo) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing pumps SDL's events without a window: its quit on SIGINT and SIGTERM would be
        // lost, so those signals keep their usual action.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("GlContext: SDL's offscreen video cannot start: ") + SDL_GetError());
            return nullptr;
        }
    }
    RequestAttributes();
    // The one-pixel hidden window only carries the context; headless drawing goes to a framebuffer
    // object.
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    void* context = window != nullptr ? MakeCurrentContext(window) : nullptr;
    if (context == nullptr) {
        // Logged before the clean-up, whose own SDL calls could replace the error text.
        Log::Error(std::string("GlContext: no OpenGL ES 3 context could be made (") + SDL_GetError() +
                   "); the packages " + kPackages + " provide one");
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (ownsVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        return nullptr;
    }
    return std::unique_ptr<GlContext>(new GlContext(window, context, true, ownsVideo));
}

std::unique_ptr<GlContext> GlContext::CreateForWindow(SDL_Window* window) {
    KeepDriversLoaded();
    void* context = MakeCurrentContext(window);
    if (context == nullptr) {
        Log::Error(std::string("GlContext: no OpenGL ES 3 context for the window (") + SDL_GetError() +
                   "); the packages " + kPackages + " provide one");
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<GlContext>(new GlContext(window, context, false, false));
}

GlContext::~GlContext() {
    // Undone in reverse order: the context is released and deleted before the window it was
    // current on, and video stops last.
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
    if (m_OwnsWindow) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_OwnsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // A window opened later in the process picks its own driver again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
}

}  // namespace Engine
