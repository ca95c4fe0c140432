#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/BaseSaveData.h"

namespace KavoFramWork {

// The saved names of the finished tutorials.
class GuideSaveData final : public BaseSaveData {
public:
    std::vector<std::string> guideSteps;

    KAVO_SAVE_RECORD(GuideSaveData, BaseSaveData, guideSteps)
};

}  // namespace KavoFramWork
