#include "app/boot/GameScenes.h"

#include "app/boot/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/devtools/DevConsoleManager.h"
#include "framework/core/devtools/DevSwitch.h"
#include "framework/core/devtools/DevToolsModule.h"
#include "framework/core/startup/Splash.h"
#include "framework/ui/UIFrameworkModule.h"
#include "game/jigsaw/ui/JigsawUIModule.h"
#include "screens/flow/FlowModule.h"
#include "screens/flow/InitSceneManager.h"
#include "screens/gallery/GalleryModule.h"
#include "services/ServicesModule.h"

namespace KavoFramWork {

void GameScenes::RegisterModules() {
    RegisterUIFrameworkModule();
    RegisterStartupModule();
    RegisterDevToolsModule();
    PelkoParade::UI::RegisterFlowModule();
    PelkoParade::UI::RegisterGalleryModule();
    KestinGame::RegisterServicesModule();
    KestinGame::Pelko::UI::RegisterJigsawUIModule();
}

void GameScenes::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(kStartScene, [](Engine::Scene&) {
        RegisterModules();
        // Taps and drags reach the screens from the first frame.
        Engine::EventSystem::Get();
        if (DevSwitch::IsOn()) {
            DevConsoleManager::Instance();
        }
        Engine::SceneObject::Create("InitSceneManager")->AddComponent<PelkoParade::UI::InitSceneManager>();
    });
    scenes.RegisterScene(kMainScene, [](Engine::Scene&) {
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    });
}

}  // namespace KavoFramWork
