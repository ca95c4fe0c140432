#pragma once

#include "framework/core/events/EnterJigsawGameStepStatus.h"

namespace KestinGame {

// Progress of a puzzle load.
struct GameLoadingStartProcessArgs {
    float progress = 0.0f;
    EnterJigsawGameStepStatus gameStep = EnterJigsawGameStepStatus::None;
};

}  // namespace KestinGame
