#pragma once

#include <memory>

#include "screens/flow/CommonDownPopViewData.h"
#include "screens/flow/CommonPopViewBase.h"

namespace PelkoParade::UI {

// The bottom confirmation popup: a question with OK and Cancel.
class PanelView_CommonDownPopView final : public CommonPopViewBase<CommonDownPopViewData> {
public:
    // Shows the popup for the record (held under the context key "data").
    static void ShowView(std::shared_ptr<CommonDownPopViewData> data);
};

}  // namespace PelkoParade::UI
