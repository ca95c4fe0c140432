/*
 * Shows one message and runs a close action after the close button has hidden the window. The
 * static Show either opens the window with a context, which OnBeforeShow unpacks, or writes
 * straight into the window already on screen. Both ways end in the same label and the same stored
 * action.
 */
#include "framework/ui/AttentionWindow.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
[[maybe_unused]] const bool kDeclared = UIResPath<AttentionWindow>("UI/Prefabs/AttentionWindow");
}  // namespace

void AttentionWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Popup2;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void AttentionWindow::OnInit() {
    BaseWindow::OnInit();
    m_attentionText = BindField<Engine::Text>("Panel/Message");
    m_closeBtn = BindField<Engine::Button>("Panel/Close");
    if (Engine::Button* close = m_closeBtn.Get()) {
        Engine::Ref<AttentionWindow> self(this);
        close->GetOnClick().AddListener([self] {
            if (self) {
                self->OnClickClose();
            }
        });
    }
}

void AttentionWindow::OnClickClose() {
    // Hiding comes first, so an action that shows this window again is not followed by this hide.
    Hide();
    if (m_ClickCloseAct) {
        // Runs a copy, since the action may call Show or SetClickAct and so replace the stored
        // function while it is running.
        CloseAction action = m_ClickCloseAct;
        action();
    }
}

void AttentionWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    if (!showData) {
        return;
    }
    // An empty name leaves the label's present text.
    if (!showData->name().empty() && m_attentionText) {
        m_attentionText->SetText(showData->name());
    }
    // Without data the earlier close action stays. Data of another type clears it, and so does an
    // empty CloseAction passed through Show, because the any still holds a value.
    if (showData->data().has_value()) {
        const auto* action = std::any_cast<CloseAction>(&showData->data());
        m_ClickCloseAct = action != nullptr ? *action : CloseAction();
    }
}

void AttentionWindow::Show(const std::string& text, CloseAction onClose) {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (!manager->IsWindowShown<AttentionWindow>()) {
        manager->ShowWindow<AttentionWindow>(
            std::make_shared<UIWindowContextData>(text, std::any(std::move(onClose))));
        return;
    }
    if (auto* shown = manager->GetWindow<AttentionWindow>(false, false)) {
        if (shown->m_attentionText) {
            shown->m_attentionText->SetText(text);
        }
        shown->m_ClickCloseAct = std::move(onClose);
    }
}

}  // namespace KavoFramWork
