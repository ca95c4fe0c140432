#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/RewardPanelWindow.h"

namespace PelkoParade::UI {

// The older reward panel with a title by reason. Over a window that shows a prop's counter itself
// (IPropShowWindow), that prop flies into it and needs no panel; a panel shown for a video,
// a finished picture or the guide claims by itself 0.5 s after it has popped in.
class RewardNewWindow final : public RewardPanelWindow {
public:
    static constexpr float kAutoClaimDelay = 0.5f;
    static constexpr float kLineX = 222.0f;

    // The title key of a reward's reason.
    static std::string TitleKeyOf(QD::PropChangedReason reason);

    void OnClaimClick();
    bool AutoClaimPending() const { return static_cast<bool>(m_autoClaim); }

protected:
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    Target TargetOf(KestinGame::PropType type) const override;

private:
    Engine::RectTransform* OuterRectOf(KestinGame::PropType type) const;
    bool NeedsEnterPanel() const;
    void PlayEnter();
    std::vector<Engine::RectTransform*> SetRewardLines();
    void ClaimStep();
    void StopAutoClaim();

    Engine::Ref<KavoFramWork::LocalizationAgent> title;
    Engine::Ref<Engine::Button> btn_claim;
    Engine::Ref<Engine::Button> btn_mask;
    Engine::Ref<KavoFramWork::BaseWindow> cur_PropShowWindow;
    Engine::RoutineHandle m_autoClaim;
};

}  // namespace PelkoParade::UI
