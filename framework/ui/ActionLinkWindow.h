#pragma once

#include <functional>

#include "framework/ui/BaseWindow.h"

namespace KavoFramWork {

// The window through which the popup queue runs an action: once shown, it runs the action on the
// next frame with its own hide as the action's finish callback.
class ActionLinkWindow final : public BaseWindow {
public:
    // An action that calls its argument when it is done.
    using DoAct = std::function<void(std::function<void()>)>;

    DoAct doAct;
    int act_id = -1;

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextPtr& showData) override;
    void OnBeforeHide(const UIWindowContextPtr& hideData) override;

private:
    void RunAction();
};

}  // namespace KavoFramWork
