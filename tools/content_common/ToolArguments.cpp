/*
 * Runs the engine's command line parser and turns its outcome into settings or an exit code,
 * printing whatever the user has to see. Callers test settings first, and exit with exitCode when
 * it is empty.
 */
#include "tools/content_common/ToolArguments.h"

#include <cstdio>

#include "engine/platform/CommandLine.h"

namespace ContentTools {

ToolArguments ToolArguments::Read(const std::string& program,
                                  const std::vector<Engine::CommandOption>& options, int argc,
                                  const char* const* argv) {
    Engine::CommandLine line(program);
    line.Add(options);
    Engine::CommandLine::Result result = line.Parse(argc, argv);
    ToolArguments arguments;
    switch (result.outcome) {
        case Engine::CommandLine::Outcome::Run:
            arguments.settings = std::move(result.settings);
            break;
        // Help goes to standard output and leaves exitCode at its initial 0, whereas an error goes
        // to stderr.
        case Engine::CommandLine::Outcome::Help:
            std::printf("%s\n", line.Help().c_str());
            break;
        case Engine::CommandLine::Outcome::Error:
            std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), result.error.c_str(), line.Usage().c_str());
            arguments.exitCode = 2;
            break;
    }
    return arguments;
}

}  // namespace ContentTools
