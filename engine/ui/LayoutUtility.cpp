/*
 * Answers what size an object asks for by combining its layout elements into one number per axis.
 * The three size queries share one private lookup and differ in the value they read from it, while
 * the ignore check looks at a separate kind of component. Nothing is cached, so each call reads
 * the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"

namespace Engine {

float LayoutUtility::Get(const RectTransform& rect, RectAxis axis, Value value, float fallback) {
    std::vector<ILayoutElement*> elements;
    rect.GetSceneObject()->GetComponents(elements);
    bool horizontal = axis == RectAxis::Horizontal;
    float result = fallback;
    int priority = -1000000;
    for (ILayoutElement* element : elements) {
        auto* component = ComponentCast::To<Component>(element);
        if (auto* behaviour = ComponentCast::To<Behaviour>(component);
            behaviour != nullptr && !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        float v = 0;
        switch (value) {
            case Value::Min:
                v = horizontal ? element->GetMinWidth() : element->GetMinHeight();
                break;
            case Value::Preferred:
                v = horizontal ? element->GetPreferredWidth() : element->GetPreferredHeight();
                break;
            case Value::Flexible:
                v = horizontal ? element->GetFlexibleWidth() : element->GetFlexibleHeight();
                break;
        }
        // A negative value means the element has no say, so it neither sets the result nor raises
        // the priority.
        if (v < 0) {
            continue;
        }
        int p = element->GetLayoutPriority();
        // The highest priority wins even with a smaller value, and equal priorities take the
        // larger value. Priorities 0, 1 and 1 with values 120, 80 and 90 give 90.
        if (p > priority) {
            priority = p;
            result = v;
        } else if (p == priority) {
            result = std::max(result, v);
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return Get(rect, axis, Value::Min, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    // A min size of 50 with a preferred value of 30 gives 50.
    return std::max(GetMinSize(rect, axis), Get(rect, axis, Value::Preferred, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return Get(rect, axis, Value::Flexible, 0.0f);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    std::vector<ILayoutIgnorer*> ignorers;
    rect.GetSceneObject()->GetComponents(ignorers);
    // One enabled ignorer that says so is enough, whatever the others answer.
    return std::any_of(ignorers.begin(), ignorers.end(), [](ILayoutIgnorer* i) {
        auto* behaviour = ComponentCast::To<Behaviour>(i);
        return (behaviour == nullptr || behaviour->IsActiveAndEnabled()) && i->IgnoreLayout();
    });
}

}  // namespace Engine
