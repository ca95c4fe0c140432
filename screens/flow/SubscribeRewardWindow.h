#pragma once

#include "screens/flow/RewardClaimWindow.h"

namespace PelkoParade::UI {

// The props a subscription brings; the claim queues the fly-in and then closes the window.
class SubscribeRewardWindow final : public RewardClaimWindow {
protected:
    std::shared_ptr<RewardClaimArgs> ArgsOf(const std::any& data) const override;
    bool KeepsArgsWithoutData() const override { return true; }
    bool HidesBeforeQueue() const override { return false; }
};

}  // namespace PelkoParade::UI
