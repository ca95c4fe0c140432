#pragma once

#include <string>

namespace KestinGame {

// A picture's watermark was removed.
struct PicWatermarkRemovedArgs {
    std::string picNameID;
};

}  // namespace KestinGame
