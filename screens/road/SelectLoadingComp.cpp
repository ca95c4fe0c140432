/*
 * Shows a piece count and a load's progress. While the panel is shown, loading events reach
 * OnProgress, which stores the step for StopLoading and passes the value to SetProgress. Hiding
 * ends the subscription, and the next show starts again from zero.
 */
#include "screens/road/SelectLoadingComp.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "data/manager/DataHelper.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

using QD::DataHelper;

void SelectLoadingComp::OnInit() {
    countTxt = UIChild::Get<Engine::Text>(*this, "Count");
    progressPanel = UIChild::Get<Engine::RectTransform>(*this, "Progress");
    progressBar = UIChild::Get<Engine::RectTransform>(*this, "Progress/Bar");
    lb_percent = UIChild::Get<Engine::Text>(*this, "Percent");
}

void SelectLoadingComp::SetData(KestinGame::Pelko::PelkoMapSizeType sizeType) {
    if (countTxt) {
        countTxt->SetText(std::to_string(DataHelper::GetPieceCountBySizeType(static_cast<int>(sizeType))));
    }
}

bool SelectLoadingComp::StopLoading() {
    // The decision rests on the step of the last progress event received, or None if there was
    // none since the panel was shown.
    if (!DataHelper::CanAbortEnterProgress(gameStep)) {
        return false;
    }
    DataHelper::TryAbortEnterProgress();
    gameStep = KestinGame::EnterJigsawGameStepStatus::None;
    return true;
}

void SelectLoadingComp::SetProgress(float progress) {
    const float fraction = std::clamp(progress, 0.0f, 1.0f);
    if (progressBar && progressPanel) {
        // The bar is sized from the panel's current width, so a panel 400 wide at 0.35 gives a bar
        // of 140; its height is kept.
        const float full = progressPanel->GetRect().width;
        progressBar->SetSizeDelta({full * fraction, progressBar->GetSizeDelta().y});
    }
    if (lb_percent) {
        lb_percent->SetText(fmt::format("{:.2f}", fraction));
    }
}

void SelectLoadingComp::OnBeforeShow() {
    BaseUIComponent::OnBeforeShow();
    // Reset before subscribing, so a reused panel doesn't show the previous load and a new event
    // is not overwritten by the zero.
    gameStep = KestinGame::EnterJigsawGameStepStatus::None;
    SetProgress(0.0f);
    m_Progress = KestinGame::UIBridge::onGameLoadingStartProcess.Subscribe(
        this,
        [this](const std::shared_ptr<KestinGame::GameLoadingStartProcessArgs>& args) { OnProgress(args); });
}

void SelectLoadingComp::OnBeforeHide() {
    BaseUIComponent::OnBeforeHide();
    m_Progress.Unsubscribe();
}

void SelectLoadingComp::OnProgress(const std::shared_ptr<KestinGame::GameLoadingStartProcessArgs>& args) {
    if (!args) {
        return;
    }
    gameStep = args->gameStep;
    SetProgress(args->progress);
}

}  // namespace PelkoParade::UI
