#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlPlatform: SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("SdlPlatform: no window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("SdlPlatform: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, renderer));
}

SdlPlatform::~SdlPlatform() {
    SDL_DestroyRenderer(m_Renderer);
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void SdlPlatform::PumpEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            runtime.RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_Focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_Focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_Minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    m_Minimised = false;
                    break;
                default:
                    break;
            }
            SetPaused(runtime, !m_Focused || m_Minimised);
        }
    }
}

void SdlPlatform::SetPaused(Runtime& runtime, bool paused) {
    if (paused != runtime.IsPaused()) {
        runtime.NotifyPause(paused);
    }
}

void SdlPlatform::Present() {
    SDL_SetRenderTarget(m_Renderer, nullptr);  // a render texture may still be the target
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderPresent(m_Renderer);
    SDL_RenderClear(m_Renderer);
}

Vector2Int SdlPlatform::GetScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    return {width, height};
}

void SdlPlatform::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(m_Window, width, height);
}

void SdlPlatform::SetVSyncCount(int count) {
    SDL_RenderSetVSync(m_Renderer, count > 0 ? 1 : 0);
}

}  // namespace Engine
