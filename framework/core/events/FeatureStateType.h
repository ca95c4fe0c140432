#pragma once

namespace KestinGame {

// Which state of a theme changed.
enum class FeatureStateType : int {
    unlock = 0,
    redTip = 1,
};

}  // namespace KestinGame
