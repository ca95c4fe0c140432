#pragma once

#include "screens/flow/RewardClaimWindow.h"

namespace PelkoParade::UI {

// The daily gems of a subscription; the claim closes the window and then flies them in.
class SubscribeDailyRewardWindow final : public RewardClaimWindow {
protected:
    std::shared_ptr<RewardClaimArgs> ArgsOf(const std::any& data) const override;
    bool KeepsArgsWithoutData() const override { return true; }
    bool HidesBeforeQueue() const override { return true; }
};

}  // namespace PelkoParade::UI
