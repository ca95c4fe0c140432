/*
 * Gathers the children a group places, holds the totals it reports and converts offsets from the
 * top-left into anchored positions. A derived group calls the horizontal calculation first, since
 * that fills the child list its later steps use. Changed settings request a rebuild at once, while
 * changes among the children are noticed in LateUpdate by comparing signatures.
 */
#include "engine/ui/LayoutGroup.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void LayoutGroup::SetPadding(RectOffset padding) {
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_ChildAlignment = alignment;
    SetDirty();
}

RectTransform& LayoutGroup::GetRectTransform() const {
    // Unchecked cast: callers need the object's transform to be a RectTransform. SetDirty tests
    // for it instead.
    return static_cast<RectTransform&>(*GetTransform());
}

void LayoutGroup::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The parent is marked, not this rect, because its layout may depend on the sizes this group
    // reported.
    if (GetSceneObject()->GetParent() != nullptr) {
        if (auto* parent = dynamic_cast<RectTransform*>(GetSceneObject()->GetParent()->GetTransform())) {
            LayoutRebuilder::MarkForRebuild(*parent);
        }
    }
}

std::size_t LayoutGroup::ChildSignature() const {
    std::size_t signature = GetSceneObject()->GetChildCount();
    for (std::size_t i = 0; i < GetSceneObject()->GetChildCount(); ++i) {
        SceneObject* child = GetSceneObject()->GetChild(i);
        // Multiplying before each addition makes the order count, so swapping two siblings changes
        // the result too. Without children the signature is 0, the initial stored value, and
        // LateUpdate requests nothing.
        signature = signature * 31 + std::hash<const void*>{}(child) + (child->GetActiveSelf() ? 7 : 0);
    }
    return signature;
}

void LayoutGroup::LateUpdate() {
    // Children added, removed, reordered or switched on or off since the last frame.
    std::size_t signature = ChildSignature();
    if (signature != m_Signature) {
        m_Signature = signature;
        SetDirty();
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    SceneObject* object = GetSceneObject();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        SceneObject* child = object->GetChild(i);
        auto* rect = dynamic_cast<RectTransform*>(child->GetTransform());
        if (rect != nullptr && child->GetActiveInHierarchy() && !LayoutUtility::IsIgnored(*rect)) {
            m_RectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_TotalMin[axis] = min;
    m_TotalPreferred[axis] = preferred;
    m_TotalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int index = static_cast<int>(m_ChildAlignment);
    // Reads the anchor as row times 3 plus column: index 5 is column 2 and row 1, giving 1 across
    // and 0.5 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float padded =
        requiredSpace + static_cast<float>(axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    Rect rect = GetRectTransform().GetRect();
    float available = axis == 0 ? rect.width : rect.height;
    // With 200 available, padding of 10 on each side and 100 required, 80 is left; centred, the
    // offset is 10 + 40 = 50. Content that is too large makes this negative and shifts the start
    // back by the same share.
    float surplus = available - padded;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Children are anchored at the group's top-left; positions count right and down.
    Vector2 anchor = child.GetAnchorMin();
    Vector2 anchorMax = child.GetAnchorMax();
    Vector2 pivot = child.GetPivot();
    Vector2 sizeDelta = child.GetSizeDelta();
    Vector2 position = child.GetAnchoredPosition();
    if (axis == 0) {
        // With both anchors at one point, sizeDelta is the size itself. The other axis is written
        // back as it was read, so the two passes don't disturb each other.
        anchor.x = anchorMax.x = 0;
        sizeDelta.x = size;
        position.x = pos + size * pivot.x;
    } else {
        anchor.y = anchorMax.y = 1;
        sizeDelta.y = size;
        // Anchored positions count upwards and refer to the pivot: pos 10, size 40 and pivot 0.5
        // give -30.
        position.y = -pos - size * (1.0f - pivot.y);
    }
    child.SetAnchors(anchor, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    float size = axis == 0 ? child.GetRect().width : child.GetRect().height;
    SetChildAlongAxis(child, axis, pos, size);
}

}  // namespace Engine
