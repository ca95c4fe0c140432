#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// Reads the layout values of an object, combined over its layout elements by priority.
class LayoutUtility {
public:
    // Min size along the axis (0 when nothing says).
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    // Preferred size along the axis, at least the min size.
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    // Flexible size along the axis (0 when nothing says).
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    // True when a layout ignorer on the object says to skip it.
    static bool IsIgnored(const RectTransform& rect);

private:
    enum class Value { Min, Preferred, Flexible };
    static float Get(const RectTransform& rect, RectAxis axis, Value value, float fallback);
};

}  // namespace Engine
