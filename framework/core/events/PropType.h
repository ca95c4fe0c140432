#pragma once

namespace KestinGame {

// A prop the player holds.
enum class PropType : int {
    Hint = 0,
    Gem = 1,
};

}  // namespace KestinGame
