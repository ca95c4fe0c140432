#pragma once

#include <string>

namespace PelkoParade::UI {

// The look of one navigation tab: its label's localisation key, which skeleton of the tab it uses
// and the skeleton's animations for selecting and unselecting.
struct NavigateConfig {
    std::string showKey;
    int animCompIndex = 0;
    std::string aniStr_Select;
    std::string aniStr_UnSelect;
};

}  // namespace PelkoParade::UI
