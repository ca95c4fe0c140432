#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/flow/RewardPanelWindow.h"

namespace PelkoParade::UI {

// The oldest reward panel: both reward lines always show (a prop without a gain as "?"), every
// counter of the gain shows, and any of its claim buttons claims.
class RewardWindow final : public RewardPanelWindow {
public:
    void OnClaimClick();

protected:
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    int GainOf(KestinGame::PropType type) const;

    std::vector<Engine::Ref<Engine::RectTransform>> rewardItemList;
    std::vector<Engine::Ref<Engine::Button>> btns_claim;
};

}  // namespace PelkoParade::UI
