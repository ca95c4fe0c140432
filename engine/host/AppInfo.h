#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CommandOption.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

// What a program tells the host before a run: its name in the usage line, its window title, the
// identifier that names its folders (see Application), its sorting layers in front of "Default"
// (back to front), the options it reads beyond the host's, its scenes and the first one to load.
struct AppInfo {
    std::string program;
    std::string title;
    std::string identifier;
    std::vector<std::string> sortingLayers;
    std::vector<CommandOption> options;
    std::function<void(SceneManager&)> registerScenes;
    std::string firstScene;
};

}  // namespace Engine
