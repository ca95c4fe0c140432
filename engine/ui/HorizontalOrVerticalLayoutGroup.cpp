/*
 * Sizes and places children in a row or a column, one axis at a time, with 0 for width and 1 for
 * height. Along the group's own direction the child sizes add up with spacing between them; across
 * it the largest child decides. CalculateAlongAxis stores the totals through SetLayoutInputForAxis
 * and SetChildrenAlongAxis reads them back to share out the rect, so the calculation has to run
 * first. Both take the children's figures from GetChildSizes, which keeps totals and placement in
 * step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    m_ForceExpand[0] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    m_ForceExpand[1] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    m_Control[0] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    m_Control[1] = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    auto rectAxis = static_cast<RectAxis>(axis);
    if (!m_Control[axis]) {
        // With min equal to preferred, an uncontrolled child's slot does not shrink when the group
        // is squeezed.
        min = preferred = axis == 0 ? child.GetRect().width : child.GetRect().height;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, rectAxis);
        preferred = LayoutUtility::GetPreferredSize(child, rectAxis);
        flexible = LayoutUtility::GetFlexibleSize(child, rectAxis);
    }
    if (m_ForceExpand[axis]) {
        // Gives a child that asks for no spare space a weight of 1, while one that asks for 3
        // keeps 3.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const RectOffset& padding = GetPadding();
    auto combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group: axis 1 for a row, axis 0 for a column.
    bool alongOtherAxis = m_Vertical != (axis == 1);
    const std::vector<RectTransform*>& children = GetRectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, one more than there are gaps. With padding 10, spacing
    // 5 and three children of 20 the sum is 85, and 80 after this. An empty group added none, so
    // its total stays at the padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectOffset& padding = GetPadding();
    Rect rect = GetRectTransform().GetRect();
    float size = axis == 0 ? rect.width : rect.height;
    auto combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = m_Vertical != (axis == 1);
    const std::vector<RectTransform*>& children = GetRectChildren();
    if (alongOtherAxis) {
        float inner = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, min, preferred, flexible);
            float required = std::clamp(inner, min, flexible > 0 ? size : std::max(min, preferred));
            float start = GetStartOffset(axis, required);
            if (m_Control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->GetRect().width : child->GetRect().height;
                // The child keeps its own size and is aligned inside its slot: 40 wide in a slot
                // of 100 at alignment 0.5, it moves in by 30.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    auto pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float totalMin = axis == 0 ? GetMinWidth() : GetMinHeight();
    float totalPreferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight();
    float totalFlexible = axis == 0 ? GetFlexibleWidth() : GetFlexibleHeight();
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // GetStartOffset adds the padding itself, so it is taken out of the total here.
            pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        } else {
            // Spare space per unit of flexible: a surplus of 60 over weights 1 and 2 gives 20, so
            // the children grow by 20 and 40.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0;
    // Between the two totals, children grow from min towards preferred by one shared fraction.
    // Totals of 100 and 200 in a size of 150 give 0.5, so a child with min 20 and preferred 60
    // gets 40. Equal totals would divide by zero.
    if (totalMin != totalPreferred) {
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (m_Control[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->GetRect().width : child->GetRect().height;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay in the
        // slots the totals were built from.
        pos += childSize + m_Spacing;
    }
}

}  // namespace Engine
