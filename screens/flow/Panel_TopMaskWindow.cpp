/*
 * Registers the prefab path of the mask window and picks its layer and mask mode; the rest of its
 * behaviour comes from the CountedTopMask base.
 */
#include "screens/flow/Panel_TopMaskWindow.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_TopMaskWindow>("UI/Prefabs/Panel_TopMaskWindow");
}  // namespace

void Panel_TopMaskWindow::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top3;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Normal;
}

}  // namespace PelkoParade::UI
