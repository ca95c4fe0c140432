#pragma once

#include <string>
#include <vector>

namespace KavoFramWork {

// Where the sounds are: the built-in resource folders whose clips the sound manager preloads.
struct SoundDefine {
    static inline const std::vector<std::string> soundsPaths{"Sound"};
};

}  // namespace KavoFramWork
