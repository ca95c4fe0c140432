#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"

namespace PelkoParade::UI {

// The blocking loading mask: a dimmed full-screen panel with a spinner and a notice, a close
// button offered after a delay, an optional automatic close and an optional close when the app
// comes back from the background.
class PanelView_LoadingMask final : public KavoFramWork::BaseWindow {
public:
    static constexpr float kIPhoneXButtonDrop = 88.0f;

    // Shows the mask and applies the settings in this order; a shown mask takes them as it is.
    static PanelView_LoadingMask* ShowView(bool showLoading, bool showTxt, float closeBtnInterval = 10.0f,
                                           float closeViewInterval = 0.0f, float bgAlpha = 0.6f,
                                           bool closewhenAppResume = false, const std::string& tipStr = {});
    static void HideView();

    void SetLoadingActive(bool active);
    // Hiding the notice leaves its text as it was; a shown notice without a key says "Please wait!".
    void SetNoticeActive(bool active, const std::string& str);
    void SetBgAlpha(float alpha);
    void SetCloseWhenAppResume(bool close) { closewhenAppResume = close; }
    // After the seconds of game time the close button shows (only for a time above 0).
    void StartCloseBtnRoutine(float time);
    void StopCloseBtnRoutine();
    // After the seconds of game time the mask hides (only for a time above 0).
    void StartCloseViewRoutine(float time);
    void StopClosViewRoutine();
    bool IsCloseButtonShown() const;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine ShowButtonLater(float time);
    Engine::Routine CloseLater(float time);

    Engine::Ref<Engine::Image> panel;
    Engine::Ref<Engine::RectTransform> rect_loading;
    Engine::Ref<Engine::Text> noticeTip;
    Engine::Ref<Engine::Button> btn_close;
    Engine::RoutineHandle m_routine_showBtn;
    Engine::RoutineHandle m_routine_closeView;
    bool closewhenAppResume = false;
};

}  // namespace PelkoParade::UI
