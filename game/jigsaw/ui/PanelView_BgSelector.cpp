/*
 * Shows the background choices at a given screen point and applies the one picked. ShowView sends
 * the point along as window data, and OnBeforeShow places the panel there and marks the current
 * background. A pick goes to the background controller first and then to the bridge's listeners.
 * The subscriptions made in OnInitEnd outlast a hide, so closing goes through a check that the
 * window is shown.
 */
#include "game/jigsaw/ui/PanelView_BgSelector.h"

#include <any>

#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "screens/flow/UIChild.h"

namespace KestinGame::Pelko::UI {

namespace {

// Initializing this constant is what makes the UIResPath call; the value itself goes unread.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_BgSelector>("Jigsaw/UI/PanelView_BgSelector");

}  // namespace

void PanelView_BgSelector::ShowView(float screenX, float screenY) {
    if (auto* manager = KavoFramWork::UIManager::Instance()) {
        manager->ShowWindow<PanelView_BgSelector>(std::make_shared<KavoFramWork::UIWindowContextData>(
            "point", std::any(Engine::Vector2{screenX, screenY})));
    }
}

void PanelView_BgSelector::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_BgSelector::OnInit() {
    btn_bg = BindField<Engine::Button>("Bg");
    rect_matchRoot = BindField<Engine::RectTransform>("MatchRoot");
    Engine::SceneObject* items = BindObject("MatchRoot/Panel/Items");
    if (items == nullptr) {
        return;
    }
    // An item's place in the list is its background index. Children without a BgSelectItem are
    // skipped and take no number: for item, divider, item the second item gets index 1.
    for (std::size_t i = 0; i < items->GetChildCount(); ++i) {
        if (auto* item = items->GetChild(i)->GetComponent<BgSelectItem>()) {
            list_bgSelectItem.emplace_back(item);
        }
    }
}

void PanelView_BgSelector::OnInitEnd() {
    // After a failed bind the button or the panel root may be null, so nothing is connected.
    if (HasBindFailure()) {
        return;
    }
    m_Subscriptions.push_back(UIBridge::OnGameViewBeforeHide.Subscribe(this, [this] { HideIfShown(); }));
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawCompleted.Subscribe(this, [this](const auto&) { HideIfShown(); }));
    PelkoParade::UI::UIChild::OnClick(btn_bg.Get(), this, &PanelView_BgSelector::HideIfShown);
    for (std::size_t i = 0; i < list_bgSelectItem.size(); ++i) {
        list_bgSelectItem[i]->OnInit(static_cast<int>(i), [](int index) {
            // The controller is looked up at each click, so none has to exist when the window is
            // built. Listeners are told of the click even when there is no controller.
            if (PelkoBgCtrl* background = PelkoBgCtrl::InstanceNotAutoCreate()) {
                background->SetBgWithIndex(index);
            }
            if (UIBridge::OnUserClickChangeBgBtn.HasSubscribers()) {
                UIBridge::OnUserClickChangeBgBtn.Invoke(index);
            }
        });
    }
}

void PanelView_BgSelector::HideIfShown() {
    if (IsShown()) {
        Hide();
    }
}

void PanelView_BgSelector::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    if (UIBridge::OnBgSelectBeforeShow.HasSubscribers()) {
        UIBridge::OnBgSelectBeforeShow.Invoke();
    }
    if (showData) {
        // The pointer form of any_cast gives null instead of throwing when the data is not a
        // Vector2; the panel then keeps its place. ShowView must therefore store exactly that
        // type.
        if (const auto* point = std::any_cast<Engine::Vector2>(&showData->data())) {
            auto* parent = static_cast<Engine::RectTransform*>(GetTransform());
            rect_matchRoot->SetAnchoredPosition(KavoFramWork::StaticTool::ScreenToLocalPos(
                *parent, *point, KavoFramWork::GameUtil::GetUICamera()));
        }
    }
    const PelkoBgCtrl* background = PelkoBgCtrl::InstanceNotAutoCreate();
    // Without a controller the first item is marked. With index 2 of four items, only the third
    // one is selected.
    const int current = background != nullptr ? background->GetCurBgIndex() : 0;
    for (std::size_t i = 0; i < list_bgSelectItem.size(); ++i) {
        list_bgSelectItem[i]->SetSelected(static_cast<int>(i) == current);
    }
}

void PanelView_BgSelector::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    if (UIBridge::OnBgSelectBeforeHide.HasSubscribers()) {
        UIBridge::OnBgSelectBeforeHide.Invoke();
    }
}

}  // namespace KestinGame::Pelko::UI
