/*
 * Points a first-time player at one tile icon in the tray. OnInit binds the pointer root,
 * OnBeforeShow subscribes to the two events and hides the pointer, and OnAfterShow places it if
 * the icon is found. The subscriptions are held from OnBeforeShow until OnBeforeHide.
 */
#include "game/jigsaw/ui/PanelView_GuideGameViewOperate_New.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/UIResPathAttribute.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko::UI {

namespace {

[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<PanelView_GuideGameViewOperate_New>(
    "Jigsaw/UI/PanelView_GuideGameViewOperate_New");

}  // namespace

void PanelView_GuideGameViewOperate_New::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_GuideGameViewOperate_New::OnInit() {
    rect_root = BindField<Engine::RectTransform>("Root");
}

bool PanelView_GuideGameViewOperate_New::PointerShown() const {
    return rect_root && rect_root->GetSceneObject()->GetActiveSelf();
}

void PanelView_GuideGameViewOperate_New::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    // Handles left from an earlier show go first, so the list holds just the two made below.
    m_Subscriptions.clear();
    m_Subscriptions.push_back(PelkoResponse::OnUserDragItemOut.Subscribe(
        this, [this] { rect_root->GetSceneObject()->SetActive(false); }));
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawCompleted.Subscribe(this, [this](const auto&) { Hide(); }));
    // The pointer stays off unless OnAfterShow finds an icon to point at.
    rect_root->GetSceneObject()->SetActive(false);
}

void PanelView_GuideGameViewOperate_New::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    // The icon is looked up by object name, so renaming tray items would leave the pointer hidden.
    if (Engine::SceneObject* first = Engine::SceneObject::Find(kFirstItemName)) {
        rect_root->GetSceneObject()->SetActive(true);
        rect_root->SetPosition(first->GetTransform()->GetPosition());
    }
}

void PanelView_GuideGameViewOperate_New::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_Subscriptions.clear();
}

}  // namespace KestinGame::Pelko::UI
