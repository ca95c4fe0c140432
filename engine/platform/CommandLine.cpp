#include "engine/platform/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

bool IsHelp(std::string_view word) {
    return word == "--help" || word == "-h";
}

std::string Quoted(const std::string& value) {
    return "'" + value + "'";
}

}  // namespace

void CommandLine::Add(CommandOption option) {
    m_Options.push_back(std::move(option));
}

void CommandLine::Add(const std::vector<CommandOption>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
}

const CommandOption* CommandLine::Find(std::string_view name) const {
    auto found = std::find_if(m_Options.begin(), m_Options.end(),
                              [name](const CommandOption& option) { return option.name == name; });
    return found != m_Options.end() ? &*found : nullptr;
}

std::optional<std::string> CommandLine::CheckValue(const CommandOption& option, const std::string& value) {
    switch (option.kind) {
        case CommandOption::Kind::Number: {
            long long number = 0;
            const char* end = value.data() + value.size();
            auto [stop, error] = std::from_chars(value.data(), end, number);
            if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
                return Quoted(value) + " is not a whole number";
            }
            if (error == std::errc::result_out_of_range || number < option.min || number > option.max) {
                return Quoted(value) + " is out of range (" + std::to_string(option.min) + " to " +
                       std::to_string(option.max) + ")";
            }
            return std::nullopt;
        }
        case CommandOption::Kind::Choice:
            if (std::find(option.choices.begin(), option.choices.end(), value) == option.choices.end()) {
                return Quoted(value) + " is not one of " + option.valueName;
            }
            return std::nullopt;
        case CommandOption::Kind::Flag:
        case CommandOption::Kind::Text:
            return std::nullopt;
    }
    return std::nullopt;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) const {
    Result result;
    auto fail = [&result](std::string error) {
        result.outcome = Outcome::Error;
        result.error = std::move(error);
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (IsHelp(word)) {
            result.outcome = Outcome::Help;
            return result;
        }
        if (!word.starts_with("--")) {
            return fail(word.starts_with("-") ? "unknown option " + word
                                              : "unexpected argument " + Quoted(word));
        }
        std::size_t equals = word.find('=');
        std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const CommandOption* option = Find(name);
        if (option == nullptr) {
            return fail("unknown option --" + name);
        }
        if (option->kind == CommandOption::Kind::Flag) {
            if (equals != std::string::npos) {
                return fail("--" + name + " takes no value");
            }
            result.settings.Set(name, "true");
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            value = argv[++i];
        }
        if (value.empty()) {
            return fail("--" + name + " needs a value (" + option->valueName + ")");
        }
        if (std::optional<std::string> wrong = CheckValue(*option, value)) {
            return fail("--" + name + ": " + *wrong);
        }
        result.settings.Set(name, value);
    }
    return result;
}

std::string CommandLine::Usage() const {
    return "usage: " + m_Program + " [--help] [--NAME VALUE | --NAME=VALUE | --FLAG]...";
}

std::string CommandLine::Help() const {
    std::vector<std::pair<std::string, std::string>> lines{{"--help, -h", "prints this help and ends"}};
    for (const CommandOption& option : m_Options) {
        std::string left = "--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        lines.emplace_back(std::move(left), option.help);
    }
    std::size_t width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.first.size());
    }
    std::string text = Usage() + "\n\noptions:\n";
    for (const auto& [left, help] : lines) {
        text += "  " + left + std::string(width - left.size() + 2, ' ') + help + "\n";
    }
    return text;
}

}  // namespace Engine
