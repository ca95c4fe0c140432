#pragma once

#include <functional>

#include "framework/ui/ScrollViewItem.h"

namespace PelkoParade::UI {

// The row a picture list shows while the content server gives no answer: the no-network texts
// and a "Try again" button ("Button") that runs the action the row's data holds.
class GalleryNetTipItem final : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "GalleryNetTipPanel";
    using RetryAction = std::function<void()>;

    void OnRetryClick();

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRecycle() override;

private:
    RetryAction m_Retry;
};

}  // namespace PelkoParade::UI
