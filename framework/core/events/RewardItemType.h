#pragma once

namespace KestinGame {

// What a restored purchase grants.
enum class RewardItemType : int {
    RemvoeAds = 1,
    UnlockAllPuzzles = 2,
    NormalGems = 8,
    NormalHints = 32,
};

}  // namespace KestinGame
