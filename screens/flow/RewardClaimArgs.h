#pragma once

#include <vector>

#include "framework/core/events/PropChangedReason.h"
#include "screens/flow/PropRewardAniData.h"

namespace PelkoParade::UI {

// A gain to announce and then fly into the counters, with why it happened.
struct RewardClaimArgs {
    QD::PropChangedReason reason = QD::PropChangedReason::Editor;
    std::vector<PropRewardAniData> propInfos;
};

// The gems of a finished picture.
struct GameFinishedRewardWindowArgs : RewardClaimArgs {};
// The daily gems of a subscription.
struct SubscribeDailyRewardWindowArgs : RewardClaimArgs {};
// The props a subscription purchase brings.
struct SubscribeRewardWindowArgs : RewardClaimArgs {};

}  // namespace PelkoParade::UI
