#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

class InputScriptRunner;

// Starts the engine from the command line: windowed through SDL, or "--headless" on a virtual
// clock; "--frames N" ends the run after N frames; "--screenshot FILE" writes the last frame as
// a PNG file when the run ends; "--script FILE" plays an input script (see InputScript) and
// ends the run when it is done. Every engine module's asset loaders and template component types
// are registered (EngineModules) before the scenes, and the temporary files of writes a killed
// run left are removed from the folders the game writes.
class AppHost {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    // Registers the scenes, loads the first one and runs until quit; returns the exit code.
    static int Run(const Settings& settings, const std::function<void(SceneManager&)>& registerScenes,
                   const std::string& firstScene);

private:
    // Reads and starts the script; false (logged) when it cannot be read or has wrong lines.
    static bool StartScript(const std::string& path, std::unique_ptr<InputScriptRunner>& runner, bool& ok);
};

}  // namespace Engine
