#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"

namespace PelkoParade::UI {

// The subscription status popup: which privilege is in effect while the player is VIP, else a
// tip panel.
class Panel_ManagerSubcribeView final : public KavoFramWork::BaseWindow,
                                        public KavoFramWork::IWindowAnimation {
public:
    static void ShowView();
    void HideView();
    // The status key of a VIP level.
    static const char* PrivilegeKey(int vipLevel);
    bool SubPanelShown() const;

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnClickBgMask() override { OnCloseClick(); }
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    void OnOkClick();
    void OnCloseClick();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::SceneObject> subPanel;
    Engine::Ref<Engine::Text> subTip;
    Engine::Ref<Engine::SceneObject> tipPanel;
};

}  // namespace PelkoParade::UI
