#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.h"
#include "engine/sdl/X11WindowWatch.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

// The windowed platform on SDL2: a portrait window for OpenGL ES 3, its events, and the swap that
// presents what the render backend drew into it. A window made wider than the widest aspect shows
// the screen in its middle (see ScreenArea); input is given in that screen's pixels.
class SdlPlatform final : public IPlatform {
public:
    // Opens the window; Create answers null (and logs) when SDL cannot start.
    static std::unique_ptr<SdlPlatform> Create(const std::string& title, int width, int height);
    ~SdlPlatform() override;

    bool IsHeadless() const override { return false; }
    void PumpEvents(Runtime& runtime) override;
    void Present() override;
    Vector2Int GetSurfaceSize() const override;
    void SetWindowSize(int width, int height) override;
    void SetVSyncCount(int count) override;

    SDL_Window* GetWindow() const { return m_Window; }

private:
    explicit SdlPlatform(SDL_Window* window)
        : m_Window(window), m_WindowWatch(X11WindowWatch::Start(window)) {}
    void SetPaused(Runtime& runtime, bool paused);
    // Hands a mouse, wheel, key or finger event to the sink; false for any other event.
    bool DeliverInput(const SDL_Event& event, IInputSink& sink) const;
    // Window points to screen pixels from the screen's bottom-left (the bars' pixels lie outside).
    Vector2 ToScreen(int x, int y) const;
    // Gathers a drop's files and hands them on, with the pointer, once the drop completes.
    void CollectDrop(const SDL_Event& event);

    SDL_Window* m_Window;
    std::unique_ptr<X11WindowWatch> m_WindowWatch;
    bool m_Focused = true;
    bool m_Minimised = false;
    std::vector<std::string> m_DroppedFiles;  // between a drop's begin and complete
};

}  // namespace Engine
