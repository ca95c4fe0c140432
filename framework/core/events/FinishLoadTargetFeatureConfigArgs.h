#pragma once

#include <memory>

#include "framework/core/events/TempData_FeatureConfig.h"

namespace KestinGame {

// One theme requested by id has loaded (possibly none).
struct FinishLoadTargetFeatureConfigArgs {
    std::shared_ptr<PelkoParade::QD::TempData_FeatureConfig> featureConfig;
};

}  // namespace KestinGame
