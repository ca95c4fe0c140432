#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/loading/AssetConfig.h"

namespace KavoFramWork {

// Reads the bundle map: lines of "path | bundle".
class AssetConfigTools {
public:
    // The map from the built-in text resource "Config/build_info_temp"; none when it is missing.
    static std::optional<std::vector<AssetConfig>> LoadAssetBundleConfig();
    // The entries of a config text in line order; none for an empty text. Lines with fewer than
    // two parts are skipped (logged); a path listed again keeps its first line.
    static std::optional<std::vector<AssetConfig>> ParseConfig(const std::string& text);
    // The path without the extension of its last segment (only the final one).
    static std::string CutExtension(const std::string& path);
    // Whether the last segment of the path has an extension.
    static bool HasExtension(const std::string& path);

private:
    static std::string Trim(const std::string& text);
};

}  // namespace KavoFramWork
