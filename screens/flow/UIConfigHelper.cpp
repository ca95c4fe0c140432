#include "screens/flow/UIConfigHelper.h"

#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/tools/GameUtil.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"

namespace PelkoParade::UI {

namespace {

// The registry is made on first use, so the rows read and write the stored switch even before a
// first game of the run.
KestinGame::Pelko::PelkoGameCtrl* JigsawCtrl() {
    auto* games = KestinGame::TotalGameCtrl::Instance();
    return games != nullptr
               ? games->TryGetGameCtrl<KestinGame::Pelko::PelkoGameCtrl>(KestinGame::KGame::Jigsaw)
               : nullptr;
}

}  // namespace

bool UIConfigHelper::GetSoundSwitch() {
    return KavoFramWork::GamePrefs::GetBool(kSoundSwitchKey, true);
}

void UIConfigHelper::SetSoundSwitch(bool status) {
    KavoFramWork::GamePrefs::SetBool(kSoundSwitchKey, status);
}

bool UIConfigHelper::GetShakeSwitch() {
    return !KavoFramWork::GameUtil::IsIPad() && KavoFramWork::GamePrefs::GetBool(kShakeSwitchKey, true);
}

void UIConfigHelper::SetShakeSwitch(bool status) {
    KavoFramWork::GamePrefs::SetBool(kShakeSwitchKey, status);
}

bool UIConfigHelper::GetMultiSwitch() {
    const auto* ctrl = JigsawCtrl();
    return ctrl != nullptr && ctrl->MultiSelectSwitch();
}

void UIConfigHelper::SetMultiSwitch(bool status) {
    if (auto* ctrl = JigsawCtrl()) {
        ctrl->SetMultiSelectSwitch(status);
    }
}

}  // namespace PelkoParade::UI
