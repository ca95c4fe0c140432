#pragma once

#include "framework/core/events/PropType.h"

namespace PelkoParade::UI {

// One flying prop icon of a gain.
struct PorpMoveAniData {
    int addCount = 1;
    KestinGame::PropType itemType = KestinGame::PropType::Gem;
};

}  // namespace PelkoParade::UI
