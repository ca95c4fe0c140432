#include "engine/host/AppHost.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/sdl/SdlPlatform.h"

namespace Engine {

int AppHost::Run(const Settings& settings, const std::function<void(SceneManager&)>& registerScenes,
                 const std::string& firstScene) {
    bool headless = settings.GetFlag("headless");
    std::unique_ptr<Clock> clock;
    std::unique_ptr<IPlatform> platform;
    if (!headless) {
        platform = SdlPlatform::Create("Jigsaw", kWindowWidth, kWindowHeight);
        if (!platform) {
            Log::Error("AppHost: no window could be opened; use --headless to run without one");
            return 1;
        }
        clock = std::make_unique<SteadyClock>();
    }
    Runtime runtime(settings, std::move(clock), std::move(platform));
    registerScenes(runtime.GetSceneManager());
    if (!runtime.GetSceneManager().LoadScene(settings.GetString("scene", firstScene))) {
        return 1;
    }
    int code = runtime.Run(settings.GetInt("frames", -1));
    runtime.Shutdown();
    return code;
}

}  // namespace Engine
