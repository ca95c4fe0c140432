#pragma once

#include <memory>

#include "engine/ui/Text.h"
#include "screens/flow/CommonPopViewBase.h"
#include "screens/flow/CommonTitleTxtPopViewData.h"

namespace PelkoParade::UI {

// The bottom confirmation popup with a body text ("Content/Body") under its title.
class PanelView_CommonTitleTxtPopView final : public CommonPopViewBase<CommonTitleTxtPopViewData> {
public:
    // Shows the popup for the record (held as the context's data object and under "data").
    static void ShowView(std::shared_ptr<CommonTitleTxtPopViewData> data);

protected:
    void OnInit() override;
    // The record is the context's data object.
    std::shared_ptr<CommonTitleTxtPopViewData> ReadData(
        const KavoFramWork::UIWindowContextData& showData) const override;
    void FillBody(const CommonTitleTxtPopViewData& data) override;

private:
    Engine::Ref<Engine::Text> txt;
};

}  // namespace PelkoParade::UI
