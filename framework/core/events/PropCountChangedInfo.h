#pragma once

#include "framework/core/events/PropCountChangedInfo.h"
#include "framework/core/events/PropType.h"

namespace KestinGame {

// One prop count before and after a change (a value record).
struct PropCountChangedInfo {
    PropCountChangedInfo() = default;
    PropCountChangedInfo(PropType type_, int countOld, int countNew)
        : count_old(countOld), count_new(countNew), type(type_) {}

    int count_old = 0;
    int count_new = 0;
    PropType type = PropType::Hint;
};

}  // namespace KestinGame
