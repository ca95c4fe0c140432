/*
 * Puts the input mask on its layer and turns off the manager's background mask, as the template's
 * own image already catches the touches; all other behaviour comes from CountedTopMask.
 */
#include "screens/flow/PanelView_TopMaskWindow.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_TopMaskWindow>("UI/Prefabs/CommonView/Panel_TopMaskWindow");
}  // namespace

void PanelView_TopMaskWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top3;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

}  // namespace PelkoParade::UI
