#pragma once

namespace PelkoParade::QD {

// How a theme is unlocked.
enum class FeatureUnlockType : int {
    None = 0,
    Gem = 1,
};

}  // namespace PelkoParade::QD
