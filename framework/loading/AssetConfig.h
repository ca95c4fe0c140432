#pragma once

#include <string>

namespace KavoFramWork {

// One line of the bundle map: a built-in path with its extension and the bundle holding it.
struct AssetConfig {
    std::string pathInResources;
    std::string bundleName;
};

}  // namespace KavoFramWork
