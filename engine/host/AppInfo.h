#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CommandOption.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// What a program tells the host before a run: its name in the usage line, its window title, the
// size its window opens at when the command line gives none, the widest width / height its screen
// takes (0: any; a wider window or surface shows the screen between black bars), whether it runs
// headless where no window opens, the identifier that names its folders (see Application), its
// sorting layers in front of "Default" (back to front), the options it reads beyond the host's,
// its scenes and the first one to load.
struct AppInfo {
    std::string program;
    std::string title;
    int windowWidth = 540;
    int windowHeight = 960;
    float widestAspect = 0.0f;
    // Runs headless, saying so, when no window can be opened (no display), instead of failing.
    bool headlessWithoutWindow = false;
    std::string identifier;
    std::vector<std::string> sortingLayers;
    std::vector<CommandOption> options;
    std::function<void(SceneManager&)> registerScenes;
    std::string firstScene;
};

}  // namespace Engine
