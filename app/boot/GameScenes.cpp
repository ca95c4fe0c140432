#include "app/boot/GameScenes.h"

#include "app/boot/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/startup/Splash.h"
#include "framework/devtools/DevConsoleManager.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/DevToolsModule.h"
#include "framework/loading/ResourceDefine.h"
#include "framework/ui/UIFrameworkModule.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/ui/JigsawUIModule.h"
#include "screens/flow/FlowModule.h"
#include "screens/flow/InitSceneManager.h"
#include "screens/gallery/GalleryModule.h"
#include "screens/road/RoadModule.h"
#include "services/ServicesModule.h"

namespace KavoFramWork {

void GameScenes::RegisterModules() {
    RegisterUIFrameworkModule();
    RegisterStartupModule();
    RegisterDevToolsModule();
    PelkoParade::UI::RegisterFlowModule();
    PelkoParade::UI::RegisterGalleryModule();
    PelkoParade::UI::RegisterRoadModule();
    KestinGame::Pelko::UI::RegisterJigsawUIModule();
    KestinGame::RegisterServicesModule();
}

void GameScenes::PreloadStartAtlases() {
    // Decoded on workers while the cover and the splash run; the first window that draws from one
    // takes it from there instead of decoding it on the main thread.
    for (const char* atlas : {"Common", "Main", "Flow"}) {
        Engine::Resources::LoadAsync<Engine::SpriteAtlas>(std::string(ResourceDefine::UIAtlasFolderPath) +
                                                          "/" + atlas);
    }
}

void GameScenes::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(kStartScene, [](Engine::Scene&) {
        RegisterModules();
        PreloadStartAtlases();
        // The drawing context is made while the atlases decode, not after the first window waited.
        Engine::RenderPipeline::Get().GetBackend();
        // Taps and drags reach the screens from the first frame.
        Engine::EventSystem::Get();
        if (DevSwitch::IsOn()) {
            DevConsoleManager::Instance();
        }
        Engine::SceneObject::Create("InitSceneManager")->AddComponent<PelkoParade::UI::InitSceneManager>();
    });
    scenes.RegisterScene(kMainScene, [](Engine::Scene& scene) {
        KestinGame::Pelko::PelkoGameMainScene::Build(scene);
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    });
}

}  // namespace KavoFramWork
