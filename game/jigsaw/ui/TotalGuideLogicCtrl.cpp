/*
 * Listens for the game view about to show and, at that moment, queues the multi-select guide
 * window if it is due. The listener looks up the live controller on each event instead of
 * capturing this one.
 */
#include "game/jigsaw/ui/TotalGuideLogicCtrl.h"

#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/PopManager.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/PanelView_GuideMultiSelect.h"

namespace KestinGame::Pelko::UI {

void TotalGuideLogicCtrl::OnInit() {
    m_Subscriptions.push_back(UIBridge::OnGameViewBeforeShow.Subscribe([] {
        if (auto* guides = TotalGuideLogicCtrl::InstanceNotAutoCreate()) {
            guides->CheckMultiSelectGuide();
        }
    }));
}

void TotalGuideLogicCtrl::CheckMultiSelectGuide() {
    TotalGameCtrl* games = TotalGameCtrl::Instance();
    const PelkoGameCtrl* controller =
        games != nullptr ? games->TryGetGameCtrl<PelkoGameCtrl>(KGame::Jigsaw) : nullptr;
    auto* pop = KavoFramWork::PopManager::Instance();
    // The guide needs the controller's switch on, no saved mark and no such window already
    // present. The mark is only read here, so the guide is offered at each show until the mark is
    // set.
    if (controller == nullptr || !controller->MultiSelectSwitch() || pop == nullptr ||
        KavoFramWork::GamePrefs::GetBool(PanelView_GuideMultiSelect::kSaveKey, false) ||
        pop->IsExistWindow<PanelView_GuideMultiSelect>()) {
        return;
    }
    pop->AddWindow<PanelView_GuideMultiSelect>(nullptr, KavoFramWork::WindowPriority::Normal,
                                               KavoFramWork::PopWindowScene::Game);
}

}  // namespace KestinGame::Pelko::UI
