// The engine demo: draggable tiles on the engine alone, run through the same host as the game.
#include "engine/host/AppHost.h"
#include "tools/engine_demo/DragDemoScene.h"

int main(int argc, char** argv) {
    Engine::AppInfo app;
    app.program = "engine_demo";
    app.title = "Engine demo";
    app.registerScenes = [](Engine::SceneManager& scenes) {
        scenes.RegisterScene(EngineDemo::DragDemoScene::kName, EngineDemo::DragDemoScene::Build);
    };
    app.firstScene = EngineDemo::DragDemoScene::kName;
    return Engine::AppHost::Main(argc, argv, app);
}
