#pragma once

namespace Engine {

// Something that sets rect sizes or positions during a layout pass: horizontal first, then
// vertical, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    // Applies the horizontal layout.
    virtual void SetLayoutHorizontal() = 0;
    // Applies the vertical layout.
    virtual void SetLayoutVertical() = 0;
    // True for controllers that place their children (layout groups), false for those that size
    // their own rect (content size fitter).
    virtual bool ControlsChildren() const = 0;
};

}  // namespace Engine
