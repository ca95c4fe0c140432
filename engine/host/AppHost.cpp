#include "engine/host/AppHost.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/SdlPlatform.h"

namespace Engine {

int AppHost::Run(const Settings& settings, const std::function<void(SceneManager&)>& registerScenes,
                 const std::string& firstScene) {
    bool headless = settings.GetFlag("headless");
    std::unique_ptr<Clock> clock;
    std::unique_ptr<SdlPlatform> window;
    if (!headless) {
        window = SdlPlatform::Create("Jigsaw", kWindowWidth, kWindowHeight);
        if (!window) {
            Log::Error("AppHost: no window could be opened; use --headless to run without one");
            return 1;
        }
        clock = std::make_unique<SteadyClock>();
    }
    SDL_Renderer* renderer = window ? window->GetRenderer() : nullptr;
    Runtime runtime(settings, std::move(clock), std::move(window));
    if (renderer != nullptr) {
        RenderPipeline& pipeline = RenderPipeline::Get();
        pipeline.SetBackend(SdlRenderBackend::ForRenderer(renderer));
        pipeline.SetDrawEveryFrame(true);
    }
    registerScenes(runtime.GetSceneManager());
    if (!runtime.GetSceneManager().LoadScene(settings.GetString("scene", firstScene))) {
        return 1;
    }
    int code = runtime.Run(settings.GetInt("frames", -1));
    std::string screenshot = settings.GetString("screenshot");
    if (!screenshot.empty() && !ScreenCapture::CaptureScreenshot(screenshot)) {
        code = code == 0 ? 1 : code;
    }
    runtime.Shutdown();
    return code;
}

}  // namespace Engine
