#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CommandOption.h"
#include "engine/platform/Settings.h"

namespace ContentTools {

// Reads a tool's command line against its options: the settings to run with, or the exit code
// when there is nothing to run (0 after "--help", which prints the options; 2 after a wrong
// argument, which is named with the usage line).
struct ToolArguments {
    std::optional<Engine::Settings> settings;
    int exitCode = 0;

    static ToolArguments Read(const std::string& program, const std::vector<Engine::CommandOption>& options,
                              int argc, const char* const* argv);
};

}  // namespace ContentTools
