#pragma once

#include <functional>
#include <memory>

#include "data/picture/NetFeatureConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/FeatureUnlockComp.h"
#include "screens/flow/PopBaseComponent.h"

namespace PelkoParade::UI {

// The bottom popup that confirms buying a theme for gems: the gem counter ("TopPanel/Gems") in a
// top bar, a panel ("Content") with the text ("Content/Text"), a close button ("Content/Close")
// and the theme's unlock bar ("Content/Unlock"). A tap on the bar spends the price, unlocks and
// likes the theme, counts the gems down in the spend window and then closes the popup.
class PanelView_UnlockFeatureView final : public KavoFramWork::BaseWindow,
                                          public KavoFramWork::IWindowAnimation {
public:
    static constexpr const char* kConfigKey = "config";
    static constexpr const char* kNeedMoreGemsKey = "Need more gems";

    // Shows the popup for the theme; nothing without one.
    static void ShowView(std::shared_ptr<const QD::NetFeatureConfig> config);

    void OnUnlockBtnClick();
    const std::shared_ptr<const QD::NetFeatureConfig>& Config() const { return config; }
    FeatureUnlockComp* UnlockBar() const { return unlock_btn.Get(); }
    PopBaseComponent* GemProp() const { return gemProp.Get(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { OnCloseClick(); }
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    void OnCloseClick();
    void ShowGems();

    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> txt_Rect;
    Engine::Ref<PopBaseComponent> gemProp;
    Engine::Ref<FeatureUnlockComp> unlock_btn;
    std::shared_ptr<const QD::NetFeatureConfig> config;
    float orgin_txt_pos_y = 0.0f;
    KavoFramWork::Subscription m_PropChanged;
};

}  // namespace PelkoParade::UI
