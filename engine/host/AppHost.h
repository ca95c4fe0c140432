#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/AppInfo.h"
#include "engine/platform/Settings.h"

namespace Engine {

class InputScriptRunner;

// Starts the engine from the command line: windowed through SDL, or "--headless" on a virtual
// clock; "--frames N" ends the run after N frames; "--screenshot FILE" writes the last frame as
// a PNG file when the run ends; "--script FILE" plays an input script (see InputScript) and
// ends the run when it is done; "--window-width N" and "--window-height N" size the window (headless:
// the screen). Every engine module's asset loaders and template component types
// are registered (EngineModules) before the scenes, and the temporary files of writes a killed
// run left are removed from the folders the game writes.
class AppHost {
public:
    static constexpr int kUsageError = 2;

    // Reads the command line against the host's options and the program's, then runs. "--help"
    // prints the options and answers 0; a wrong command line prints what is wrong and the usage
    // line and answers kUsageError.
    static int Main(int argc, const char* const* argv, const AppInfo& app);
    // Registers the scenes, loads the first one and runs until quit; returns the exit code.
    static int Run(const Settings& settings, const AppInfo& app);
    // The options that the host and the engine's modules read, with the program's window size.
    static std::vector<CommandOption> Options(const AppInfo& app);

private:
    // Reads and starts the script; false (logged) when it cannot be read or has wrong lines.
    static bool StartScript(const std::string& path, std::unique_ptr<InputScriptRunner>& runner, bool& ok);
};

}  // namespace Engine
