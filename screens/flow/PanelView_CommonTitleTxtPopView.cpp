/*
 * Opens the popup with title and body text and reads its record back from the window context.
 * ShowView stores the record twice, and ReadData takes it from the context's data object, not from
 * the entry under kDataKey.
 */
#include "screens/flow/PanelView_CommonTitleTxtPopView.h"

#include "framework/ui/UIResPathAttribute.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared = KavoFramWork::UIResPath<PanelView_CommonTitleTxtPopView>(
    "UI/Prefabs/CommonView/Panel_CommonTitleTxtPopView");
}  // namespace

void PanelView_CommonTitleTxtPopView::ShowView(std::shared_ptr<CommonTitleTxtPopViewData> data) {
    // The record is copied here and moved away on the next line; the other way round, the data
    // object would hold a null pointer.
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>("", data);
    showData->Set(kDataKey, std::move(data));
    KavoFramWork::UIManager::Instance()->ShowWindow<PanelView_CommonTitleTxtPopView>(showData);
}

void PanelView_CommonTitleTxtPopView::OnInit() {
    CommonPopViewBase::OnInit();
    txt = BindField<Engine::Text>("Content/Body");
}

std::shared_ptr<CommonTitleTxtPopViewData> PanelView_CommonTitleTxtPopView::ReadData(
    const KavoFramWork::UIWindowContextData& showData) const {
    // The pointer form of any_cast gives null instead of throwing when the data object is empty or
    // of another type. The stored type must match exactly: a shared_ptr to a base or derived
    // record is not found.
    const auto* record = std::any_cast<std::shared_ptr<CommonTitleTxtPopViewData>>(&showData.data());
    return record != nullptr ? *record : nullptr;
}

void PanelView_CommonTitleTxtPopView::FillBody(const CommonTitleTxtPopViewData& data) {
    SetKey(txt.Get(), data.txt);
}

}  // namespace PelkoParade::UI
