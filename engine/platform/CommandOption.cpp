#include "engine/platform/CommandOption.h"

namespace Engine {

CommandOption CommandOption::Flag(std::string name, std::string help) {
    CommandOption option;
    option.name = std::move(name);
    option.help = std::move(help);
    return option;
}

CommandOption CommandOption::Text(std::string name, std::string valueName, std::string help) {
    CommandOption option = Flag(std::move(name), std::move(help));
    option.kind = Kind::Text;
    option.valueName = std::move(valueName);
    return option;
}

CommandOption CommandOption::Number(std::string name, std::string valueName, long long min, long long max,
                                    std::string help) {
    CommandOption option = Text(std::move(name), std::move(valueName), std::move(help));
    option.kind = Kind::Number;
    option.min = min;
    option.max = max;
    return option;
}

CommandOption CommandOption::Choice(std::string name, std::vector<std::string> choices, std::string help) {
    std::string valueName;
    for (const std::string& choice : choices) {
        valueName += (valueName.empty() ? "" : "|") + choice;
    }
    CommandOption option = Text(std::move(name), std::move(valueName), std::move(help));
    option.kind = Kind::Choice;
    option.choices = std::move(choices);
    return option;
}

}  // namespace Engine
