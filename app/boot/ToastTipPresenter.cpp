#include "app/boot/ToastTipPresenter.h"

#include "screens/flow/PanelView_CommonTipView.h"

namespace KestinGame {

void ToastTipPresenter::ShowTip(const std::string& text, float seconds) {
    PelkoParade::UI::PanelView_CommonTipView::ShowView(text, {}, seconds);
}

}  // namespace KestinGame
