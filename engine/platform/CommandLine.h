#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CommandOption.h"
#include "engine/platform/Settings.h"

namespace Engine {

// The options a program takes, and the reading of its arguments into settings. "--help" or "-h"
// asks for the help; an unknown option, a stray word, a missing value or a value the option does
// not take is an error that names the option.
class CommandLine {
public:
    enum class Outcome { Run, Help, Error };

    struct Result {
        Outcome outcome = Outcome::Run;
        Settings settings;
        std::string error;  // Error: what was wrong, naming the option
    };

    explicit CommandLine(std::string program) : m_Program(std::move(program)) {}

    void Add(CommandOption option);
    void Add(const std::vector<CommandOption>& options);
    // Reads the arguments after the program name; stops at the help or at the first error.
    Result Parse(int argc, const char* const* argv) const;
    // One line: how the program is called.
    std::string Usage() const;
    // The usage line, then a line for each option.
    std::string Help() const;

private:
    const CommandOption* Find(std::string_view name) const;
    // The reason the value does not fit the option; nothing when it fits.
    static std::optional<std::string> CheckValue(const CommandOption& option, const std::string& value);

    std::string m_Program;
    std::vector<CommandOption> m_Options;
};

}  // namespace Engine
