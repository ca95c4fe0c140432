#pragma once

#include <memory>

struct SDL_Window;

namespace Engine {

// An OpenGL ES 3.0 context through SDL: a window's, or headless one of its own on SDL's
// "offscreen" video driver (EGL; Mesa's software rasteriser where there is no GPU).
class GlContext {
public:
    // Asks for what every context of the engine needs (ES 3.0, 8 stencil bits); call before a
    // window for GL is made.
    static void RequestAttributes();
    // A context of its own, without a display; null (logged, naming the packages) when none can be made.
    static std::unique_ptr<GlContext> CreateOffscreen();
    // The context of a window made with SDL_WINDOW_OPENGL; null (logged) when none can be made.
    static std::unique_ptr<GlContext> CreateForWindow(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // True when the context draws a window's framebuffer, false when it has no screen of its own.
    bool HasWindow() const { return !m_OwnsWindow; }
    SDL_Window* GetWindow() const { return m_Window; }

private:
    GlContext(SDL_Window* window, void* context, bool ownsWindow, bool ownsVideo)
        : m_Window(window), m_Context(context), m_OwnsWindow(ownsWindow), m_OwnsVideo(ownsVideo) {}
    static void KeepDriversLoaded();

    SDL_Window* m_Window;
    void* m_Context;
    bool m_OwnsWindow;
    bool m_OwnsVideo;
};

}  // namespace Engine
