#pragma once

#include <memory>
#include <vector>

#include "data/net/TempData_FeatureConfig.h"

namespace PelkoParade::QD {

// A "collection" reply: one page of the theme list.
class TempData_FeatureConfigList {
public:
    bool isEnd = false;
    int featureLength = 0;
    std::vector<std::shared_ptr<TempData_FeatureConfig>> featureList;
};

}  // namespace PelkoParade::QD
