/*
 * Registers the daily reward window's prefab path during static initialization and has ClaimArgsOf
 * read the shown data as this window's own argument type.
 */
#include "screens/flow/SubscribeDailyRewardWindow.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<SubscribeDailyRewardWindow>(
    "UI/Prefabs/RewardAniView/SubscribeDailyRewardWindow");
}  // namespace

std::shared_ptr<RewardClaimArgs> SubscribeDailyRewardWindow::ArgsOf(const std::any& data) const {
    return ClaimArgsOf<SubscribeDailyRewardWindowArgs>(data);
}

}  // namespace PelkoParade::UI
