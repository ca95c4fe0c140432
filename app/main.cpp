// The game's executable: it names the game's own settings and scenes and hands over to the engine
// host, which reads the command line.
#include "app/boot/GameOptions.h"
#include "app/boot/GameScenes.h"
#include "engine/host/AppHost.h"

int main(int argc, char** argv) {
    Engine::AppInfo app;
    app.program = "jigsaw";
    app.title = "Jigsaw";
    app.identifier = "pelko-jigsaw";
    app.sortingLayers = {"JigsawNormal", "JigsawFront"};
    app.options = KavoFramWork::GameOptions::List();
    app.registerScenes = KavoFramWork::GameScenes::Register;
    app.firstScene = KavoFramWork::GameScenes::kStartScene;
    return Engine::AppHost::Main(argc, argv, app);
}
