/*
 * Keeps the retry action handed over as row data and runs it when the button is tapped.
 */
#include "screens/gallery/GalleryNetTipItem.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void GalleryNetTipItem::OnInit() {
    ScrollViewItem::OnInit();
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Button"), this, &GalleryNetTipItem::OnRetryClick);
}

void GalleryNetTipItem::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    // Data of another type leaves the action empty, which makes a tap do nothing; the cast needs
    // exactly RetryAction, not a bare lambda.
    const auto* retry = std::any_cast<RetryAction>(&data);
    m_Retry = retry != nullptr ? *retry : RetryAction();
}

void GalleryNetTipItem::OnRecycle() {
    ScrollViewItem::OnRecycle();
    m_Retry = nullptr;
}

void GalleryNetTipItem::OnRetryClick() {
    if (m_Retry) {
        m_Retry();
    }
}

}  // namespace PelkoParade::UI
