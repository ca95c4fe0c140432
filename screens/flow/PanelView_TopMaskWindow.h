#pragma once

#include "screens/flow/CountedTopMask.h"

namespace PelkoParade::UI {

// The input mask of the common popups; its template's full-screen image catches the touches.
class PanelView_TopMaskWindow final : public CountedTopMask<PanelView_TopMaskWindow> {
protected:
    // Layer Top3, no mask.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
};

}  // namespace PelkoParade::UI
