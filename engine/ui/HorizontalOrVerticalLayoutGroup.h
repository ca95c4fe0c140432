#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places children in a row or a column: spacing between them, whether the group sets their sizes
// (control) and whether they share the spare space (force expand) along each axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool GetChildForceExpandWidth() const { return m_ForceExpand[0]; }
    void SetChildForceExpandWidth(bool value);
    bool GetChildForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpandHeight(bool value);
    bool GetChildControlWidth() const { return m_Control[0]; }
    void SetChildControlWidth(bool value);
    bool GetChildControlHeight() const { return m_Control[1]; }
    void SetChildControlHeight(bool value);

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0);
    }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool m_Vertical;
    float m_Spacing = 0.0f;
    bool m_ForceExpand[2] = {true, true};
    bool m_Control[2] = {true, true};
};

}  // namespace Engine
