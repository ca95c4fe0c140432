#include "app/boot/ToastTipPresenter.h"

#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/PanelView_CommonTitleTxtPopView.h"

namespace KestinGame {

void ToastTipPresenter::ShowTip(const std::string& text, const std::string& detail, float seconds) {
    PelkoParade::UI::PanelView_CommonTipView::ShowView(text, detail, seconds);
}

void ToastTipPresenter::ShowMessage(const std::string& title, const std::string& text) {
    auto data = std::make_shared<PelkoParade::UI::CommonTitleTxtPopViewData>();
    data->title = title;
    data->txt = text;
    data->noBtnStr.clear();
    PelkoParade::UI::PanelView_CommonTitleTxtPopView::ShowView(std::move(data));
}

}  // namespace KestinGame
