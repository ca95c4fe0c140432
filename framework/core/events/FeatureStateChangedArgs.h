#pragma once

#include <string>

#include "framework/core/events/FeatureStateType.h"

namespace KestinGame {

// A theme's unlock or new-tag state changed.
struct FeatureStateChangedArgs {
    std::string featureId;
    FeatureStateType stateType = FeatureStateType::unlock;
};

}  // namespace KestinGame
