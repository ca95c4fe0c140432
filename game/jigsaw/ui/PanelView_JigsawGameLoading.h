#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/ui/BaseWindow.h"
#include "game/jigsaw/events/PelkoGameLoadingViewExitArgs.h"
#include "game/jigsaw/ui/SelectShadowComp.h"

namespace KestinGame::Pelko::UI {

// A full-screen loading window with the picture, its size's shadow, a bar and a figure: the bar
// eases towards its target, and once finish data is set and the bar is full the window reports
// the end of the load and hides. Nothing in the game opens it.
class PanelView_JigsawGameLoading final : public KavoFramWork::BaseWindow {
public:
    static constexpr float m_progressSpeed = 2.0f;

    void SetPicNameAndType(const std::string& picName, PelkoMapSizeType size);
    void SetSizeType(PelkoMapSizeType size);
    void StartProgress() { m_isProgressStart = true; }
    void SetTragetProgress(float progress);
    void SetFinishData(std::shared_ptr<PelkoGameLoadFinishData> data) { finishdata = std::move(data); }
    float CurrentProgress() const { return m_currentProgress; }
    // Raises the exit event with the reason and the finish data, then hides.
    void Exit(PelkoGameLoadingViewExitReason reason);

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnUpdate() override;

private:
    void ResetView();
    void SetPercent(float progress);
    void ShowPicture();

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<SelectShadowComp> shadow;
    Engine::Ref<Engine::RectTransform> progressPanel;
    Engine::Ref<Engine::RectTransform> progressBar;
    Engine::Ref<Engine::Text> lb_percent;
    Engine::Ref<Engine::Texture2D> m_Picture;

    PelkoMapSizeType jigsawMapSize = PelkoMapSizeType::_36;
    std::string picName;
    std::shared_ptr<PelkoGameLoadFinishData> finishdata;
    bool m_isProgressStart = false;
    float m_tragetProgress = 0.0f;
    float m_currentProgress = 0.0f;
};

}  // namespace KestinGame::Pelko::UI
