#include "tools/ui_art/AtlasList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

namespace UiArt {

std::optional<AtlasList> AtlasList::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    AtlasList list;
    if (!FromJson(text, list)) {
        std::cerr << "ui_art: the list " << path << " is refused\n";
        return std::nullopt;
    }
    return list;
}

bool AtlasList::FromJson(std::string_view text, AtlasList& out) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("sprites") || !document["sprites"].is_array()) {
        std::cerr << "ui_art: an atlas list needs a \"sprites\" list\n";
        return false;
    }
    std::vector<Sprite> sprites;
    std::set<std::string> names;
    try {
        for (const nlohmann::json& entry : document["sprites"]) {
            Sprite sprite;
            sprite.name = entry.at("name").get<std::string>();
            if (entry.contains("border")) {
                if (!entry["border"].is_array() || entry["border"].size() != 4) {
                    std::cerr << "ui_art: the border of '" << sprite.name << "' needs four numbers\n";
                    return false;
                }
                sprite.border = entry["border"].get<std::array<int, 4>>();
            }
            if (std::any_of(sprite.border.begin(), sprite.border.end(), [](int side) { return side < 0; })) {
                std::cerr << "ui_art: the border of '" << sprite.name << "' is negative\n";
                return false;
            }
            if (!names.insert(sprite.name).second) {
                std::cerr << "ui_art: the list names '" << sprite.name << "' twice\n";
                return false;
            }
            sprites.push_back(sprite);
        }
    } catch (const nlohmann::json::exception& error) {
        std::cerr << "ui_art: a bad sprite entry: " << error.what() << "\n";
        return false;
    }
    out.m_Sprites = std::move(sprites);
    return true;
}

}  // namespace UiArt
