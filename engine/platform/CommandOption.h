#pragma once

#include <string>
#include <vector>

namespace Engine {

// One option a program takes on its command line: "--name" for a flag, "--name VALUE" or
// "--name=VALUE" for the others. The value is checked against the option's kind.
struct CommandOption {
    enum class Kind { Flag, Text, Number, Choice };

    std::string name;
    Kind kind = Kind::Flag;
    std::string valueName;  // how the help shows the value: "N", "FILE", "on|off"
    std::string help;
    long long min = 0;  // Number: the allowed range
    long long max = 0;
    std::vector<std::string> choices;  // Choice: the allowed values

    static CommandOption Flag(std::string name, std::string help);
    static CommandOption Text(std::string name, std::string valueName, std::string help);
    static CommandOption Number(std::string name, std::string valueName, long long min, long long max,
                                std::string help);
    static CommandOption Choice(std::string name, std::vector<std::string> choices, std::string help);
};

}  // namespace Engine
