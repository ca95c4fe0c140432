#pragma once

#include <string>

namespace KestinGame {

// A picture's data was recovered.
struct PicDataRecoveredArgs {
    std::string picNameID;
};

}  // namespace KestinGame
