/*
 * Fills the claim window with the gain of a finished picture. The base class drives the claim; the
 * overrides here supply the argument type, bind two labels and write the texts.
 */
#include "screens/flow/GameFinishedRewardWindow.h"

#include <string>

#include "data/manager/DataHelper.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<GameFinishedRewardWindow>("UI/Prefabs/RewardAniView/GameFinishedRewardWindow");
}  // namespace

std::shared_ptr<RewardClaimArgs> GameFinishedRewardWindow::ArgsOf(const std::any& data) const {
    return ClaimArgsOf<GameFinishedRewardWindowArgs>(data);
}

void GameFinishedRewardWindow::OnInit() {
    RewardClaimWindow::OnInit();
    txt_count = BindField<Engine::Text>("Content/Main/Count");
    txt_desc = BindField<Engine::Text>("Content/Main/Desc");
}

void GameFinishedRewardWindow::ShowArgs() {
    // front() on an empty vector is undefined, so an empty list leaves the labels as they were.
    if (args->propInfos.empty()) {
        return;
    }
    const PropRewardAniData& first = args->propInfos.front();
    // The gain is the difference, not the new total: from 10 to 15 gives "+5", and "Gems + 5" in
    // the untranslated line. Only the first prop is shown.
    const std::string gained = std::to_string(first.endNumber - first.startNumber);
    if (txt_count) {
        txt_count->SetText(KavoFramWork::BaseExtensions::Format("+{0}", {gained}));
    }
    if (txt_desc) {
        txt_desc->SetText(
            KavoFramWork::BaseExtensions::Format(QD::DataHelper::GetLocalizationText(kDescKey), {gained}));
    }
}

}  // namespace PelkoParade::UI
