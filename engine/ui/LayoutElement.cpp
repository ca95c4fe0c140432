/*
 * Stores changed layout overrides and marks the object's rect for a layout rebuild; an object
 * whose transform is not a RectTransform gets no mark.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    m_Ignore = value;
    MarkDirty();
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform())) {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}

}  // namespace Engine
