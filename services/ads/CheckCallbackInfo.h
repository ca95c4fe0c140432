#pragma once

#include "framework/core/kernel/Action.h"

namespace KestinGame {

// The listeners of one availability and the answer they heard last.
struct CheckCallbackInfo {
    KavoFramWork::Action<bool> onStateChanged;
    bool lastCheckState = false;
};

}  // namespace KestinGame
