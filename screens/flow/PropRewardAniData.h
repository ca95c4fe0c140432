#pragma once

#include "framework/core/events/PropType.h"

namespace PelkoParade::UI {

// One change of a prop for the animations: the count before and after it (a spend counts down).
struct PropRewardAniData {
    KestinGame::PropType itemType = KestinGame::PropType::Gem;
    int startNumber = 0;
    int endNumber = 0;
};

}  // namespace PelkoParade::UI
