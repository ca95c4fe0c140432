#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/SettingValueChangedArgs.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/PaintSettingItem.h"

namespace PelkoParade::UI {

// The settings, sliding in from the right: a top bar ("Content/Top", close button "Close"), the
// rows in "Content/Scroll" (sound "Sound", vibration "Vibrate", multi-select "MultiSelect", the
// privacy policy "Privacy" and terms of service "Terms" links) and the app version in the bottom
// bar ("Content/Bottom/Version"). The rows show the stored switches on every show.
class Panel_GameSetting final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr float kRowWidth = 990.0f;

    static void ShowView();
    // The scroll view's side margin on a canvas of the width.
    static float SideMargin(float canvasWidth);

    void OnSoundClick();
    void OnMultiSelectClick();
    void OnShakeClick();
    PaintSettingItem* item_Sound() const { return m_item_Sound.Get(); }
    PaintSettingItem* item_MultiSelect() const { return m_item_MultiSelect.Get(); }
    Engine::RectTransform* scrollView() const { return m_scrollView.Get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    using SettingType = KestinGame::SettingValueChangedArgs::SettingType;

    void Layout();
    void WireRow(PaintSettingItem* row, void (Panel_GameSetting::*handler)());
    void OnCloseClick();
    static void RaiseChanged(SettingType type, bool status);

    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    Engine::Ref<Engine::RectTransform> m_scrollView;
    Engine::Ref<PaintSettingItem> m_item_Sound;
    Engine::Ref<PaintSettingItem> m_item_Vibrate;
    Engine::Ref<PaintSettingItem> m_item_MultiSelect;
    Engine::Ref<Engine::Text> appVersionText;
    KavoFramWork::Subscription m_NetConfig;
};

}  // namespace PelkoParade::UI
