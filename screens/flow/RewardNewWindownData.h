#pragma once

#include <vector>

#include "framework/core/events/PropChangedReason.h"
#include "screens/flow/PropRewardAniData.h"

namespace PelkoParade::UI {

// The changes a spend or reward window animates, with why they happened.
struct RewardNewWindownData {
    QD::PropChangedReason reason = QD::PropChangedReason::Editor;
    std::vector<PropRewardAniData> parameters;
};

}  // namespace PelkoParade::UI
