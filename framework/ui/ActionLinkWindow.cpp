/*
 * Takes an id and an action out of the show context, then runs the action one frame later with a
 * callback that hides the window. Hiding clears both, so a delayed run that comes after a hide
 * finds no action and does nothing.
 */
#include "framework/ui/ActionLinkWindow.h"

#include "framework/core/kernel/OrvPair.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
[[maybe_unused]] const bool kDeclared = UIResPath<ActionLinkWindow>("UI/Prefabs/ActionLinkWindow");
}  // namespace

void ActionLinkWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void ActionLinkWindow::OnAfterShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnAfterShow(showData);
    if (!showData) {
        return;
    }
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The stored type
    // must be exactly OrvPair<int, DoAct>; anything else is ignored.
    const auto* pair = std::any_cast<OrvPair<int, DoAct>>(&showData->data());
    if (pair == nullptr) {
        return;
    }
    act_id = pair->t;
    doAct = pair->k;
    // The window may be gone by the next frame, so the lambda tests this reference before using
    // it.
    Engine::Ref<ActionLinkWindow> self(this);
    RoutineController::DelayDoActionNextFrame([self] {
        if (self) {
            self->RunAction();
        }
    });
}

void ActionLinkWindow::OnBeforeHide(const UIWindowContextPtr& hideData) {
    BaseWindow::OnBeforeHide(hideData);
    act_id = -1;
    doAct = nullptr;
}

void ActionLinkWindow::RunAction() {
    if (!doAct) {
        return;
    }
    // A copy: the action may hide this window, which drops doAct while it runs.
    DoAct action = doAct;
    Engine::Ref<ActionLinkWindow> self(this);
    action([self] {
        if (self) {
            self->Hide(true);
        }
    });
}

}  // namespace KavoFramWork
