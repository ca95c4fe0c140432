/*
 * Opens the bottom confirmation popup by packing the caller's record into a window context under
 * kDataKey and handing that context to the window manager; the class adds only this entry point to
 * its base.
 */
#include "screens/flow/PanelView_CommonDownPopView.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_CommonDownPopView>("UI/Prefabs/CommonView/Panel_CommonDownPopView");
}  // namespace

void PanelView_CommonDownPopView::ShowView(std::shared_ptr<CommonDownPopViewData> data) {
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kDataKey, std::move(data));
    KavoFramWork::UIManager::Instance()->ShowWindow<PanelView_CommonDownPopView>(showData);
}

}  // namespace PelkoParade::UI
