/*
 * Shows both reward lines with their gains and waits for a click to claim. OnInit collects the
 * lines and buttons once, and every show refreshes the amounts and passes both lists to
 * PlayEnterPanel. TargetOf is not overridden, so the icons fly to this window's own counters.
 */
#include "screens/flow/RewardWindow.h"

#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<RewardWindow>("UI/Prefabs/RewardAniView/RewardWindow");
}  // namespace

void RewardWindow::OnInit() {
    // Has to come first, as it binds the lines that gemLine and hintLine return.
    RewardPanelWindow::OnInit();
    for (BaseNewRewardItem* line : {gemLine(), hintLine()}) {
        if (line != nullptr) {
            rewardItemList.emplace_back(line->rectTransform());
        }
    }
    for (const char* path : {"Enter/Claim", "Enter/Close"}) {
        // A button missing from the prefab is skipped, and the other one still claims.
        if (auto* button = BindField<Engine::Button>(path)) {
            btns_claim.emplace_back(button);
            UIChild::OnClick(button, this, &RewardWindow::OnClaimClick);
        }
    }
}

void RewardWindow::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    BeginPanelShow(showData);
    ShowCounters([](KestinGame::PropType) { return true; });
    SetPanelAlpha(1.0f);
    if (gem_RewardItem) {
        // Refreshed on each show, even for a gain of 0, so that no amount from an earlier show
        // remains.
        gem_RewardItem->Refresh(GainOf(KestinGame::PropType::Gem));
    }
    if (hint_RewardItem) {
        hint_RewardItem->Refresh(GainOf(KestinGame::PropType::Hint));
    }
    std::vector<Engine::Button*> buttons;
    for (const Engine::Ref<Engine::Button>& button : btns_claim) {
        buttons.push_back(button.Get());
    }
    std::vector<Engine::RectTransform*> lines;
    for (const Engine::Ref<Engine::RectTransform>& line : rewardItemList) {
        if (line) {
            lines.push_back(line.Get());
        }
    }
    PlayEnterPanel(buttons, lines, nullptr);
}

int RewardWindow::GainOf(KestinGame::PropType type) const {
    const PropRewardAniData* entry = EntryOf(type);
    // An entry from 3 to 5 gives 2; a prop without an entry gives 0.
    return entry != nullptr ? entry->endNumber - entry->startNumber : 0;
}

void RewardWindow::OnClaimClick() {
    if (!IsLock()) {
        Claim();
    }
}

void RewardWindow::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    // The data is needed until the flight is over, so it is dropped only after the hide.
    ForgetViewData();
}

}  // namespace PelkoParade::UI
