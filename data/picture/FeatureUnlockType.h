#pragma once

namespace PelkoParade::QD {

// How a theme is unlocked: free, or for its gem price.
enum class FeatureUnlockType : int {
    None = 0,
    Gem = 1,
};

}  // namespace PelkoParade::QD
