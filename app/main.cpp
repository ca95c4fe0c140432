// The game's executable: it names the game's own settings and scenes and hands over to the engine
// host, which reads the command line.
#include "app/boot/GameOptions.h"
#include "app/boot/GameScenes.h"
#include "engine/host/AppHost.h"
#include "framework/core/kernel/GameSystem.h"

int main(int argc, char** argv) {
    Engine::AppInfo app;
    app.program = "jigsaw";
    app.title = "Jigsaw";
    // The size the game's start gives a desktop window, so that it opens at it.
    app.windowWidth = KavoFramWork::GameSystem::kDesktopWindowWidth;
    app.windowHeight = KavoFramWork::GameSystem::kDesktopWindowHeight;
    // The screens are laid out for canvases up to the tablet's 1536 x 1920; a wider window shows
    // that between bars.
    app.widestAspect = 1536.0f / 1920.0f;
    app.identifier = "pelko-jigsaw";
    app.sortingLayers = {"JigsawNormal", "JigsawFront"};
    app.options = KavoFramWork::GameOptions::List();
    app.registerScenes = KavoFramWork::GameScenes::Register;
    app.firstScene = KavoFramWork::GameScenes::kStartScene;
    return Engine::AppHost::Main(argc, argv, app);
}
