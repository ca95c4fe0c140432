#pragma once

#include "framework/core/events/EnterJigsawGameStepStatus.h"

namespace KestinGame::Pelko {

// Progress of a puzzle load and the step it has reached.
struct GameProcessChangedArgs {
    float progress = 0.0f;
    EnterJigsawGameStepStatus status = EnterJigsawGameStepStatus::None;
};

}  // namespace KestinGame::Pelko
