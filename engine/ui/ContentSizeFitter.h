#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to the min or preferred size its layout elements report (a text's, a
// layout group's), along each axis it is asked to.
class ContentSizeFitter final : public Behaviour, public ILayoutController {
public:
    FitMode GetHorizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsChildren() const override { return false; }

protected:
    void OnEnable() override { MarkDirty(); }

private:
    void Fit(int axis);
    void MarkDirty();

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
