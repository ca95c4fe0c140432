/*
 * Hands the services' tips unchanged to the common tip view, which does the showing.
 */
#include "app/boot/ToastTipPresenter.h"

#include "screens/flow/PanelView_CommonTipView.h"

namespace KestinGame {

void ToastTipPresenter::ShowTip(const std::string& text, const std::string& detail, float seconds) {
    PelkoParade::UI::PanelView_CommonTipView::ShowView(text, detail, seconds);
}

}  // namespace KestinGame
