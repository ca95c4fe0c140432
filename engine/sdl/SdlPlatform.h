#pragma once

#include <memory>
#include <string>

#include "engine/platform/IPlatform.h"
#include "engine/sdl/X11WindowWatch.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

// The windowed platform on SDL2: a portrait window, its events and a renderer that presents.
class SdlPlatform final : public IPlatform {
public:
    // Opens the window; Create answers null (and logs) when SDL cannot start.
    static std::unique_ptr<SdlPlatform> Create(const std::string& title, int width, int height);
    ~SdlPlatform() override;

    bool IsHeadless() const override { return false; }
    void PumpEvents(Runtime& runtime) override;
    void Present() override;
    Vector2Int GetScreenSize() const override;
    void SetWindowSize(int width, int height) override;
    void SetVSyncCount(int count) override;

    SDL_Renderer* GetRenderer() const { return m_Renderer; }

private:
    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer)
        : m_Window(window), m_Renderer(renderer), m_WindowWatch(X11WindowWatch::Start(window)) {}
    void SetPaused(Runtime& runtime, bool paused);
    // Hands a mouse, wheel, key or finger event to the sink; false for any other event.
    bool DeliverInput(const SDL_Event& event, IInputSink& sink) const;
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* m_Window;
    SDL_Renderer* m_Renderer;
    std::unique_ptr<X11WindowWatch> m_WindowWatch;
    bool m_Focused = true;
    bool m_Minimised = false;
};

}  // namespace Engine
