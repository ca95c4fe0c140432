#pragma once

namespace KestinGame {

// Progress 0..1 of the start-up data load (a value record).
struct InitDataLoadProgressArgs {
    float progress = 0.0f;
};

}  // namespace KestinGame
