// The game's executable: it reads the command line and hands over to the engine host.
#include "engine/host/AppHost.h"

int main(int argc, char** argv) {
    Engine::Settings settings = Engine::Settings::FromCommandLine(argc, argv);
    return Engine::AppHost::Run(
        settings, [](Engine::SceneManager& scenes) { scenes.RegisterScene("Start", [](Engine::Scene&) {}); },
        "Start");
}
