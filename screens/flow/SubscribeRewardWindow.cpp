/*
 * Ties the window type to its prefab during static initialization and names the argument type
 * ClaimArgsOf reads from the shown data.
 */
#include "screens/flow/SubscribeRewardWindow.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<SubscribeRewardWindow>("UI/Prefabs/RewardAniView/SubscribeRewardWindow");
}  // namespace

std::shared_ptr<RewardClaimArgs> SubscribeRewardWindow::ArgsOf(const std::any& data) const {
    return ClaimArgsOf<SubscribeRewardWindowArgs>(data);
}

}  // namespace PelkoParade::UI
