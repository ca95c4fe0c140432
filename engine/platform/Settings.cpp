#include "engine/platform/Settings.h"

#include <charconv>

namespace Engine {

Settings Settings::FromCommandLine(int argc, const char* const* argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word.size() < 3 || word.rfind("--", 0) != 0) {
            settings.m_Positional.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        if (std::size_t equals = name.find('='); equals != std::string::npos) {
            settings.Set(name.substr(0, equals), name.substr(equals + 1));
        } else if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
            settings.Set(name, argv[++i]);
        } else {
            settings.Set(name, "true");
        }
    }
    return settings;
}

std::optional<std::string> Settings::Get(const std::string& name) const {
    auto found = m_Values.find(name);
    if (found == m_Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Settings::GetString(const std::string& name, const std::string& fallback) const {
    return Get(name).value_or(fallback);
}

int Settings::GetInt(const std::string& name, int fallback) const {
    std::optional<std::string> text = Get(name);
    if (!text) {
        return fallback;
    }
    int value = fallback;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

bool Settings::GetFlag(const std::string& name) const {
    std::optional<std::string> text = Get(name);
    return text && *text != "false" && *text != "0";
}

}  // namespace Engine
