/*
 * A default record is an empty page with load type Add and isEnd false; copying it shares the
 * theme objects instead of duplicating them.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/LoadType.h"
#include "framework/core/events/TempData_FeatureConfig.h"

namespace KestinGame {

// A page of themes has loaded.
struct FinishLoadFeatureConfigArgs {
    bool isEnd = false;
    PelkoParade::QD::LoadType loadType = PelkoParade::QD::LoadType::Add;
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_FeatureConfig>> featureList;
};

}  // namespace KestinGame
