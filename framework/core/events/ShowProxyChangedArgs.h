#pragma once

#include "framework/core/events/PropType.h"

namespace KestinGame {

// A displayed prop count has changed.
struct ShowProxyChangedArgs {
    explicit ShowProxyChangedArgs(PropType propType_) : propType(propType_) {}

    PropType propType = PropType::Hint;
};

}  // namespace KestinGame
