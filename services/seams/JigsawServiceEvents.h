#pragma once

#include "framework/core/kernel/Action.h"

namespace KestinGame {

// The jigsaw game's events that the services hear; the jigsaw core raises them (or forwards its
// own hub's events here). Main thread only.
struct JigsawServiceEvents {
    // The last tile of the puzzle has been placed, before the completion sequence.
    static inline KavoFramWork::Action<> onJigsawPreCompleted;
};

}  // namespace KestinGame
