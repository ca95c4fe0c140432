#pragma once

#include "framework/core/events/CEventType.h"

namespace KavoFramWork {

// One repeating timer: the bus event it dispatches and its countdown in milliseconds.
struct LoopTimerArgs {
    CEventType eventType = CEventType::RequestNativeWrite;
    float timeMinSec = 0.0f;
    // Milliseconds left until the next dispatch; may go below 0 for one frame.
    float lessTimeMinSec = 0.0f;
};

}  // namespace KavoFramWork
