#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EnterJigsawGameStepStatus.h"
#include "framework/core/events/GameLoadingStartProcessArgs.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseUIComponent.h"

namespace PelkoParade::UI {

// The loading panel of the difficulty window: the piece count and a progress bar that follows the
// load while the panel is shown.
class SelectLoadingComp final : public Game::UI::BaseUIComponent {
public:
    void SetData(KestinGame::Pelko::PelkoMapSizeType sizeType);
    // Asks to abort a load that is downloading its picture file (and then answers true);
    // any other step cannot be left (false).
    bool StopLoading();
    void SetCloseBtnObjStatus() {}
    // Shows the progress (clamped to 0..1) as the bar's width and as a fraction ("0.35").
    void SetProgress(float progress);

    KestinGame::EnterJigsawGameStepStatus gameStep = KestinGame::EnterJigsawGameStepStatus::None;
    Engine::Text* countText() const { return countTxt.Get(); }
    Engine::Text* percentText() const { return lb_percent.Get(); }
    Engine::RectTransform* bar() const { return progressBar.Get(); }

protected:
    void OnInit() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

private:
    void OnProgress(const std::shared_ptr<KestinGame::GameLoadingStartProcessArgs>& args);

    Engine::Ref<Engine::Text> countTxt;
    Engine::Ref<Engine::RectTransform> progressPanel;
    Engine::Ref<Engine::RectTransform> progressBar;
    Engine::Ref<Engine::Text> lb_percent;
    KavoFramWork::Subscription m_Progress;
};

}  // namespace PelkoParade::UI
