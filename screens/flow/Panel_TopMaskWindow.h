#pragma once

#include "screens/flow/CountedTopMask.h"

namespace PelkoParade::UI {

// The input mask of the game screens: it catches every touch below it through its mask.
class Panel_TopMaskWindow final : public CountedTopMask<Panel_TopMaskWindow> {
protected:
    // Layer Top3, a clear mask that catches touches.
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
};

}  // namespace PelkoParade::UI
