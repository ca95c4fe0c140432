#include "tools/ui_art/Palette.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <regex>

namespace UiArt {

std::optional<Palette> Palette::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("colors") || !document["colors"].is_object()) {
        std::cerr << "ui_art: " << path << " has no \"colors\" object\n";
        return std::nullopt;
    }
    const std::regex hex("#[0-9A-Fa-f]{6}");
    const std::regex name("[a-z][a-z0-9_]*");
    Palette palette;
    for (const auto& [key, value] : document["colors"].items()) {
        if (!value.is_string() || !std::regex_match(value.get<std::string>(), hex) ||
            !std::regex_match(key, name)) {
            std::cerr << "ui_art: colour '" << key << "' must be a lower-case name and a #RRGGBB value\n";
            return std::nullopt;
        }
        palette.m_Entries.push_back({key, value.get<std::string>()});
    }
    return palette;
}

std::string Palette::ToCss() const {
    std::string css;
    for (const Entry& entry : m_Entries) {
        css += ".f-" + entry.name + " { fill: " + entry.hex + "; }\n";
        css += ".k-" + entry.name + " { stroke: " + entry.hex + "; }\n";
        css += ".s-" + entry.name + " { stop-color: " + entry.hex + "; }\n";
    }
    return css;
}

}  // namespace UiArt
