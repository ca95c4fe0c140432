#pragma once

#include <string>

namespace KestinGame {

// A picture was unlocked.
struct PicUnlockedArgs {
    std::string picNameID;
};

}  // namespace KestinGame
