/*
 * Resizes a rect to its own content, one axis at a time, when layout runs. Changing a mode or
 * being enabled only marks the rect for a rebuild; Fit does the sizing when called through the
 * layout interface.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    m_Fit[0] = mode;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    m_Fit[1] = mode;
    MarkDirty();
}

void ContentSizeFitter::MarkDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    // An unconstrained axis keeps the size it has.
    if (rect == nullptr || m_Fit[axis] == FitMode::Unconstrained) {
        return;
    }
    // The index, 0 for horizontal and 1 for vertical, also serves as the RectAxis value, so the
    // two numberings must agree.
    auto rectAxis = static_cast<RectAxis>(axis);
    float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, rectAxis)
                                                 : LayoutUtility::GetPreferredSize(*rect, rectAxis);
    rect->SetSizeWithCurrentAnchors(rectAxis, size);
}

}  // namespace Engine
