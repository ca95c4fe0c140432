#pragma once

namespace PelkoParade {

// A skin of the UI.
enum class UISkinType : int {
    Skin_0 = 0,
    Skin_1 = 1,
    Skin_2 = 2,
    Skin_3 = 3,
    Skin_4 = 4,
    Skin_5 = 5,
};

}  // namespace PelkoParade
