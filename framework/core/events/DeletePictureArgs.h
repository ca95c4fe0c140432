#pragma once

#include <string>

namespace KestinGame {

// A picture's progress record was removed.
struct DeletePictureArgs {
    std::string picNameID;
};

}  // namespace KestinGame
