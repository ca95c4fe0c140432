// The engine demo: draggable tiles on the engine alone, run through the same host as the game.
#include "engine/host/AppHost.h"
#include "tools/engine_demo/DragDemoScene.h"

int main(int argc, char** argv) {
    Engine::Settings settings = Engine::Settings::FromCommandLine(argc, argv);
    return Engine::AppHost::Run(
        settings,
        [](Engine::SceneManager& scenes) {
            scenes.RegisterScene(EngineDemo::DragDemoScene::kName, EngineDemo::DragDemoScene::Build);
        },
        EngineDemo::DragDemoScene::kName);
}
