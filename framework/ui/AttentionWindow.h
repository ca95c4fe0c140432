#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"

namespace KavoFramWork {

// A one-message attention popup: its close button hides it and then runs the close action given
// at show. A show context's name is the message; its data, when an action, the close action.
class AttentionWindow final : public BaseWindow {
public:
    using CloseAction = std::function<void()>;

    // Shows the message with the close action; when shown already, replaces both in place.
    static void Show(const std::string& text, CloseAction onClose);
    void SetClickAct(CloseAction action) { m_ClickCloseAct = std::move(action); }
    Engine::Text* GetAttentionText() const { return m_attentionText.Get(); }
    Engine::Button* GetCloseButton() const { return m_closeBtn.Get(); }

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;

private:
    void OnClickClose();

    Engine::Ref<Engine::Text> m_attentionText;
    Engine::Ref<Engine::Button> m_closeBtn;
    CloseAction m_ClickCloseAct;
};

}  // namespace KavoFramWork
