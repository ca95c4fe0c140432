#pragma once

namespace Engine {

// Something that tells layout groups how large it wants to be along each axis. A negative value
// leaves that value to the object's other layout elements.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Computes the horizontal values (children were computed first).
    virtual void CalculateLayoutInputHorizontal() {}
    // Computes the vertical values (after every horizontal layout was applied).
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return -1.0f; }
    virtual float GetPreferredWidth() const { return -1.0f; }
    virtual float GetFlexibleWidth() const { return -1.0f; }
    virtual float GetMinHeight() const { return -1.0f; }
    virtual float GetPreferredHeight() const { return -1.0f; }
    virtual float GetFlexibleHeight() const { return -1.0f; }
    // Among several elements of one object the highest priority with a value wins.
    virtual int GetLayoutPriority() const { return 0; }
};

}  // namespace Engine
