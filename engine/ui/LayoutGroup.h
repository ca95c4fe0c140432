#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Base of the groups that place their active children (those not ignoring layout): padding,
// child alignment, and the min, preferred and flexible totals a group reports to its own parent.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& GetPadding() const { return m_Padding; }
    void SetPadding(RectOffset padding);
    TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // The children the group places, in sibling order (known after the horizontal calculation).
    const std::vector<RectTransform*>& GetRectChildren() const { return m_RectChildren; }

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return m_TotalMin[0]; }
    float GetPreferredWidth() const override { return m_TotalPreferred[0]; }
    float GetFlexibleWidth() const override { return m_TotalFlexible[0]; }
    float GetMinHeight() const override { return m_TotalMin[1]; }
    float GetPreferredHeight() const override { return m_TotalPreferred[1]; }
    float GetFlexibleHeight() const override { return m_TotalFlexible[1]; }
    bool ControlsChildren() const override { return true; }

    // Marks the group for a layout pass.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform& GetRectTransform() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // The offset of a child along the axis so that space left over sits by the alignment.
    float GetStartOffset(int axis, float requiredSpace) const;
    // 0, 0.5 or 1 along the axis for the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Places the child along the axis at pos with its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Places the child along the axis at pos keeping its own size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    std::size_t ChildSignature() const;

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;
    float m_TotalMin[2] = {0, 0};
    float m_TotalPreferred[2] = {0, 0};
    float m_TotalFlexible[2] = {0, 0};
    std::size_t m_Signature = 0;
};

}  // namespace Engine
