#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// A test window that fills the Menu popup queue with actions and a window of mixed priorities and
// logs the order in which the queue serves them.
class MenuTestWindow final : public BaseWindow {
public:
    // Shows the window; null with the developer switch off.
    static MenuTestWindow* ShowView();
    // Logs the game time and the text, and adds the text to the window's log.
    void OrvLog(const std::string& text);
    // The test button's action: queues the actions and the window.
    void FillQueue();

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;
    void OnBeforeHide(const UIWindowContextPtr& hideData) override;

private:
    void QueueAction(int id, int priority);

    Engine::Ref<ScaleButton> btn_test;
    Engine::Ref<Engine::Text> txt_show;
};

}  // namespace KavoFramWork
