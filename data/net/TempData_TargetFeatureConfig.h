#pragma once

#include <memory>

#include "data/net/TempData_FeatureConfig.h"

namespace PelkoParade::QD {

// A "collectionItem" reply: one theme asked for by id.
class TempData_TargetFeatureConfig {
public:
    std::shared_ptr<TempData_FeatureConfig> featureConfig;
};

}  // namespace PelkoParade::QD
