#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "engine/ui/Text.h"
#include "screens/flow/SubcriptItem.h"

namespace PelkoParade::UI {

// The subscription offer: three plan cells (week, month, year) with their prices, the chosen
// plan, and the subscribe button that asks the store manager for the chosen plan. The panel
// ("Content") slides in from the right. The chosen plan is kept while the window lives.
class SubscriptWindow final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    using SubcripteType = SubcriptItem::SubcripteType;

    void HideView() { Hide(true); }
    void OnItemClick(SubcripteType type);
    void OnSubscribeClick();
    SubcripteType curType() const { return m_curType; }
    SubcriptItem* Item(SubcripteType type) const;

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { OnCloseClick(); }
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    void Redraw();
    void MarkSelected();
    void OnCloseClick();
    void OnPrivacyClick();
    void OnTermsClick();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::SceneObject> subBtnsPanel;
    Engine::Ref<Engine::SceneObject> btn_sub;
    Engine::Ref<Engine::SceneObject> tipPanel;
    Engine::Ref<Engine::Text> des;
    Engine::Ref<SubcriptItem> weekItem;
    Engine::Ref<SubcriptItem> monthItem;
    Engine::Ref<SubcriptItem> yearItem;
    SubcripteType m_curType = SubcripteType::year;
    KavoFramWork::Subscription m_vipChanged;
};

}  // namespace PelkoParade::UI
