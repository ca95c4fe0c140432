/*
 * Shows a gain either as a panel that is claimed or, when the window below has a rect for each
 * gained prop, as a bare icon flight. OnBeforeShow picks the path: PlayEnter leads to a click or a
 * timed routine, both ending in ClaimStep, while the other path calls PlayPropMoveAni at once.
 * cur_PropShowWindow is read through OuterRectOf for the counters, the path and the flight
 * targets, so it has to be set before these and kept until OnAfterHide.
 */
#include "screens/flow/RewardNewWindow.h"

#include <vector>

#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/ui/IPropShowWindow.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {
// The value is not read; initialising it runs the path registration during static initialisation.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<RewardNewWindow>("UI/Prefabs/RewardAniView/RewardNewWindow");

using KestinGame::PropType;
using QD::PropChangedReason;

bool ClaimsByItself(PropChangedReason reason) {
    return reason == PropChangedReason::WatchVideo || reason == PropChangedReason::FinishLevel ||
           reason == PropChangedReason::NewGuide;
}

// The parameters are taken by value because a coroutine outlives the call that starts it, and
// references could dangle after the wait.
Engine::Routine AutoClaimRoutine(Engine::Ref<RewardNewWindow> window, float delay,
                                 std::function<void(RewardNewWindow&)> claim) {
    co_await Engine::WaitForSeconds{delay};
    // The window can be gone after the wait, and then nothing is claimed.
    if (window) {
        claim(*window);
    }
}
}  // namespace

std::string RewardNewWindow::TitleKeyOf(PropChangedReason reason) {
    switch (reason) {
        case PropChangedReason::PurchaseSub:
            return "Your Privilege";
        case PropChangedReason::VipDailyReward:
            return "Premium Daily Gems";
        default:
            return "Reward";
    }
}

void RewardNewWindow::OnInit() {
    RewardPanelWindow::OnInit();
    title = BindField<KavoFramWork::LocalizationAgent>("Title/Label");
    btn_claim = BindField<Engine::Button>("Enter/Claim");
    btn_mask = BindField<Engine::Button>("Mask");
    UIChild::OnClick(btn_claim.Get(), this, &RewardNewWindow::OnClaimClick);
    // The mask claims like the button, so a tap on it can still claim early while the button is
    // hidden for a timed claim.
    UIChild::OnClick(btn_mask.Get(), this, &RewardNewWindow::OnClaimClick);
}

void RewardNewWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    BeginPanelShow(showData);
    KavoFramWork::BaseWindow* below = KavoFramWork::UIManager::Instance()->GetCurrentTopWindow();
    // A window that shows no props is stored as null, which makes OuterRectOf return null for
    // every type.
    cur_PropShowWindow = dynamic_cast<KavoFramWork::IPropShowWindow*>(below) != nullptr ? below : nullptr;
    if (title && viewData) {
        title->SetText(TitleKeyOf(viewData->reason), {});
    }
    ShowCounters([this](PropType type) { return OuterRectOf(type) == nullptr; });
    if (NeedsEnterPanel()) {
        PlayEnter();
    } else {
        SetPanelAlpha(0.0f);
        PlayPropMoveAni();
    }
}

Engine::RectTransform* RewardNewWindow::OuterRectOf(PropType type) const {
    const auto* window = dynamic_cast<const KavoFramWork::IPropShowWindow*>(cur_PropShowWindow.Get());
    if (window == nullptr) {
        return nullptr;
    }
    return type == PropType::Hint ? window->GetHintRect() : window->GetGemRect();
}

// One prop without an outer rect is enough for the panel. With gems and hints gained over a window
// that has just a gem rect, the panel shows, yet the gems still fly into the outer rect because
// TargetOf decides per type.
bool RewardNewWindow::NeedsEnterPanel() const {
    if (!viewData) {
        return !cur_PropShowWindow;
    }
    for (const PropRewardAniData& entry : viewData->parameters) {
        if (OuterRectOf(entry.itemType) == nullptr) {
            return true;
        }
    }
    return false;
}

void RewardNewWindow::PlayEnter() {
    SetPanelAlpha(1.0f);
    const bool autoClaim = viewData && ClaimsByItself(viewData->reason);
    if (btn_claim) {
        // Set in both directions, since an earlier show may have left the button hidden.
        btn_claim->GetSceneObject()->SetActive(!autoClaim);
    }
    std::vector<Engine::RectTransform*> lines = SetRewardLines();
    Engine::Ref<RewardNewWindow> self(this);
    PlayEnterPanel({btn_claim.Get(), btn_mask.Get()}, lines, [self, autoClaim] {
        if (!self || !autoClaim) {
            return;
        }
        // The delay starts when the pop-in ends, so the claim comes about 0.4 + 0.5 = 0.9 s after
        // PlayEnter.
        self->m_autoClaim = KavoFramWork::RoutineController::DoRoutine(
            AutoClaimRoutine(self, kAutoClaimDelay, [](RewardNewWindow& window) {
                // The handle is cleared first, so that StopAutoClaim inside ClaimStep does not
                // stop the routine that is running this very call.
                window.m_autoClaim = {};
                window.ClaimStep();
            }));
    });
}

// A line per prop gained, the gem line first; two lines sit side by side, one in the middle.
std::vector<Engine::RectTransform*> RewardNewWindow::SetRewardLines() {
    std::vector<Engine::RectTransform*> shown;
    for (BaseNewRewardItem* line : {gem_RewardItem.Get(), hint_RewardItem.Get()}) {
        if (line == nullptr) {
            continue;
        }
        const PropRewardAniData* entry = EntryOf(line->itemType);
        if (entry == nullptr) {
            line->Hide(true);
            continue;
        }
        line->Refresh(entry->endNumber - entry->startNumber);
        line->Show(true);
        shown.push_back(line->rectTransform());
    }
    const bool pair = shown.size() == 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Two lines sit at x 222 and -222, in the order they were pushed; a single line sits at 0.
        shown[i]->SetAnchoredPosition({pair ? (i == 0 ? kLineX : -kLineX) : 0.0f, 0.0f});
    }
    return shown;
}

void RewardNewWindow::OnClaimClick() {
    // The lock holds back clicks only; the timed claim goes to ClaimStep directly.
    if (IsLock()) {
        return;
    }
    ClaimStep();
}

void RewardNewWindow::ClaimStep() {
    StopAutoClaim();
    Claim();
}

void RewardNewWindow::StopAutoClaim() {
    if (m_autoClaim) {
        if (auto* host = KavoFramWork::RoutineController::Instance()) {
            host->StopRoutine(m_autoClaim);
        }
        m_autoClaim = {};
    }
}

RewardPanelWindow::Target RewardNewWindow::TargetOf(PropType type) const {
    if (Engine::RectTransform* outer = OuterRectOf(type)) {
        return {outer, true};
    }
    return RewardPanelWindow::TargetOf(type);
}

void RewardNewWindow::OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) {
    RewardPanelWindow::OnBeforeHide(hideData);
    // Covers a hide that did not come from a claim, where the timer could still be waiting.
    StopAutoClaim();
    if (KestinGame::UIBridge::OnRewardNewWindowClose.HasSubscribers()) {
        KestinGame::UIBridge::OnRewardNewWindowClose.Invoke();
    }
}

void RewardNewWindow::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    // Cleared after the hide and not before it, so the flight targets and the data stay readable
    // while the window is closing.
    cur_PropShowWindow.Reset();
    ForgetViewData();
}

}  // namespace PelkoParade::UI
