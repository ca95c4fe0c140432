/*
 * Shows the loading mask and runs its two timers, one that reveals the close button and one that
 * hides the mask. ShowView opens the window before it applies the caller's settings, since
 * OnBeforeShow resets the close button and the resume flag. Each timer is a routine with its own
 * handle, which is emptied when the routine ends or is stopped; OnAfterHide stops both. The close
 * button, the second timer and the return from the background all end in HideView.
 */
#include "screens/flow/PanelView_LoadingMask.h"

#include "engine/routine/YieldInstruction.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

using KavoFramWork::UIManager;

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_LoadingMask>("UI/Prefabs/CommonView/Panel_LoadingMask");

constexpr const char* kDefaultNotice = "Please wait!";

}  // namespace

PanelView_LoadingMask* PanelView_LoadingMask::ShowView(bool showLoading, bool showTxt, float closeBtnInterval,
                                                       float closeViewInterval, float bgAlpha,
                                                       bool closewhenAppResume, const std::string& tipStr) {
    auto* window = UIManager::Instance()->ShowWindow<PanelView_LoadingMask>();
    if (window == nullptr) {
        return nullptr;
    }
    window->SetLoadingActive(showLoading);
    window->SetNoticeActive(showTxt, tipStr);
    window->StartCloseBtnRoutine(closeBtnInterval);
    window->StartCloseViewRoutine(closeViewInterval);
    window->SetBgAlpha(bgAlpha);
    window->SetCloseWhenAppResume(closewhenAppResume);
    return window;
}

void PanelView_LoadingMask::HideView() {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow<PanelView_LoadingMask>(true);
    }
}

void PanelView_LoadingMask::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_LoadingMask::OnInit() {
    panel = BindField<Engine::Image>("Panel");
    rect_loading = BindField<Engine::RectTransform>("Spinner");
    noticeTip = BindField<Engine::Text>("Notice");
    btn_close = BindField<Engine::Button>("CloseButton");
    // The other parts are bound by now; only the shift and the listener need the button.
    if (!btn_close) {
        return;
    }
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        auto& rect = static_cast<Engine::RectTransform&>(*btn_close->GetSceneObject()->GetTransform());
        // The shift is relative to the current position, so it belongs in the one-time set-up: a
        // button at -100 moves to -188, and a second run would take it to -276.
        rect.SetAnchoredPosition(rect.GetAnchoredPosition() - Engine::Vector2{0.0f, kIPhoneXButtonDrop});
    }
    btn_close->GetOnClick().AddListener([] { HideView(); });
}

void PanelView_LoadingMask::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    if (btn_close) {
        btn_close->GetSceneObject()->SetActive(false);
    }
    closewhenAppResume = false;
}

void PanelView_LoadingMask::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    // A timer left running would act on a later show: with a 30 s close, a mask hidden after 5 s
    // and shown again at 20 s would vanish at 30 s.
    StopCloseBtnRoutine();
    StopClosViewRoutine();
}

void PanelView_LoadingMask::OnApplicationPause(bool paused) {
    // Only the return counts, which arrives as paused being false; going to the background leaves
    // the mask up.
    if (!paused && IsShown() && closewhenAppResume) {
        HideView();
    }
}

void PanelView_LoadingMask::SetLoadingActive(bool active) {
    if (rect_loading) {
        rect_loading->GetSceneObject()->SetActive(active);
    }
}

void PanelView_LoadingMask::SetNoticeActive(bool active, const std::string& str) {
    if (!noticeTip) {
        return;
    }
    noticeTip->GetSceneObject()->SetActive(active);
    if (active) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(noticeTip.Get(),
                                                             str.empty() ? kDefaultNotice : str);
    }
}

void PanelView_LoadingMask::SetBgAlpha(float alpha) {
    KavoFramWork::BaseExtensions::SetAlpha(panel.Get(), alpha);
}

bool PanelView_LoadingMask::IsCloseButtonShown() const {
    return btn_close && btn_close->GetSceneObject()->GetActiveSelf();
}

void PanelView_LoadingMask::StartCloseBtnRoutine(float time) {
    // Returns before the stop below, so a time of 0 starts nothing and also leaves a timer already
    // running as it is; StopCloseBtnRoutine is what cancels one.
    if (time <= 0.0f) {
        return;
    }
    // A new start replaces the old wait: 10 s started at 0 and again at 4 shows the button at 14,
    // not at 10.
    StopCloseBtnRoutine();
    m_routine_showBtn = StartRoutine(ShowButtonLater(time));
}

void PanelView_LoadingMask::StopCloseBtnRoutine() {
    StopRoutine(m_routine_showBtn);
    m_routine_showBtn = {};
}

void PanelView_LoadingMask::StartCloseViewRoutine(float time) {
    if (time <= 0.0f) {
        return;
    }
    StopClosViewRoutine();
    m_routine_closeView = StartRoutine(CloseLater(time));
}

void PanelView_LoadingMask::StopClosViewRoutine() {
    StopRoutine(m_routine_closeView);
    m_routine_closeView = {};
}

Engine::Routine PanelView_LoadingMask::ShowButtonLater(float time) {
    Engine::WaitForSeconds wait{time};
    co_await std::move(wait);
    if (btn_close) {
        btn_close->GetSceneObject()->SetActive(true);
    }
    // The routine is at its end, so a later stop must not find it in the handle.
    m_routine_showBtn = {};
}

Engine::Routine PanelView_LoadingMask::CloseLater(float time) {
    Engine::WaitForSeconds wait{time};
    co_await std::move(wait);
    // Emptied before HideView, because hiding leads to OnAfterHide, whose StopClosViewRoutine
    // would otherwise stop this routine from within its own run.
    m_routine_closeView = {};
    HideView();
}

}  // namespace PelkoParade::UI
