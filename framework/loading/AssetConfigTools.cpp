/*
 * Reads the bundle map from a text asset into AssetConfig entries, one per line of the form
 * path|bundle, and offers the path helpers that match paths with and without extension.
 */
#include "framework/loading/AssetConfigTools.h"

#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "framework/loading/ResourceDefine.h"

namespace KavoFramWork {

std::optional<std::vector<AssetConfig>> AssetConfigTools::LoadAssetBundleConfig() {
    auto* text = Engine::Resources::Load<Engine::TextAsset>(ResourceDefine::Path_ConfigFile_InResources);
    if (text == nullptr) {
        return std::nullopt;
    }
    return ParseConfig(std::string(text->GetText()));
}

std::optional<std::vector<AssetConfig>> AssetConfigTools::ParseConfig(const std::string& text) {
    // Empty text gives none, while text without a usable line gives an empty list.
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<AssetConfig> configs;
    std::set<std::string> seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> parts;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '|');) {
            // Empty fields are dropped, so "a||b" reads as a and b, but "a| |b" keeps a blank
            // second field and the line is skipped below.
            if (!part.empty()) {
                parts.push_back(Trim(part));
            }
        }
        if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
            Engine::Log::Warning("AssetConfigTools: skipped the config line '" + line + "'");
            continue;
        }
        // The first line for a path wins; later ones are dropped without a warning.
        if (seen.insert(parts[0]).second) {
            configs.push_back({parts[0], parts[1]});
        }
    }
    return configs;
}

std::string AssetConfigTools::CutExtension(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/icon" stays whole, while
    // "ui/main.prefab" becomes "ui/main".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

bool AssetConfigTools::HasExtension(const std::string& path) {
    return CutExtension(path).size() != path.size();
}

std::string AssetConfigTools::Trim(const std::string& text) {
    const char* kSpace = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) {
        return {};
    }
    // A non-space character exists here, so the second search cannot fail.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace KavoFramWork
