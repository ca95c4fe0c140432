/*
 * Shows the subscription state and leads to the place where it is managed. OnBeforeShow reads the
 * VIP state anew each time and picks one of two panels, the subscribed one with a text chosen by
 * PrivilegeKey. The window changes no subscription itself: its OK button calls GoToSubscription.
 */
#include "screens/flow/Panel_ManagerSubcribeView.h"

#include "data/manager/DataHelper.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

// Read by nobody here; the initialiser's call is what matters, as it links the window type with
// its prefab path.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_ManagerSubcribeView>("UI/Prefabs/Store/Panel_ManagerSubcribeView");

}  // namespace

void Panel_ManagerSubcribeView::ShowView() {
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_ManagerSubcribeView>(true);
}

void Panel_ManagerSubcribeView::HideView() {
    Hide(true);
}

// Maps a VIP level to a localisation key. Level 3 gives the annual text and 2 the monthly one;
// every other value, 0 or an unknown level included, falls back to the weekly text, so the result
// is never null. The strings are lookup keys, so rewording them here would break the match with
// the text table.
const char* Panel_ManagerSubcribeView::PrivilegeKey(int vipLevel) {
    switch (vipLevel) {
        case 3:
            return "Annually privilege in effect";
        case 2:
            return "Monthly privilege in effect";
        default:
            return "Weekly privilege in effect";
    }
}

void Panel_ManagerSubcribeView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_ManagerSubcribeView::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    subPanel = UIChild::Object(*this, "Content/Sub");
    subTip = BindField<Engine::Text>("Content/Sub/Tip");
    tipPanel = UIChild::Object(*this, "Content/NoSub");
    UIChild::OnClick(BindField<Engine::Button>("Content/Ok"), this, &Panel_ManagerSubcribeView::OnOkClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this,
                     &Panel_ManagerSubcribeView::OnCloseClick);
}

void Panel_ManagerSubcribeView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    bool vip = QD::DataHelper::IsVip();
    if (subPanel) {
        // Both panels are set from the same flag, so exactly one is active when both exist,
        // whatever the previous show left behind.
        subPanel->SetActive(vip);
    }
    if (tipPanel) {
        tipPanel->SetActive(!vip);
    }
    // The text is set only for a subscriber. Otherwise it keeps its old content, which does not
    // matter, as its parent panel has just been switched off.
    if (vip) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(subTip.Get(),
                                                             PrivilegeKey(QD::DataHelper::GetVipLevel()));
    }
}

bool Panel_ManagerSubcribeView::SubPanelShown() const {
    // A panel that was not found counts as not shown.
    return subPanel && subPanel->GetActiveSelf();
}

void Panel_ManagerSubcribeView::OnOkClick() {
    if (!IsLock()) {
        // The window is not hidden here, so it stays open behind the subscription page until the
        // player closes it.
        KavoFramWork::GameHelper::GoToSubscription();
    }
}

void Panel_ManagerSubcribeView::OnCloseClick() {
    // The lock is tested here and not in HideView, so code that calls HideView directly skips the
    // test.
    if (!IsLock()) {
        HideView();
    }
}

void Panel_ManagerSubcribeView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                               std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_ManagerSubcribeView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                              std::function<void()> onComplete) {
    // The helper receives the completion callback by move, so it must not be used again after this
    // call.
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
