#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class Camera;

// One pointer (a finger, or the mouse as finger 0) as the event system tracks it, handed to the
// handlers: positions in screen pixels from the bottom-left, and the objects that took its press,
// its drag and its hover.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel notches of a scroll event (y positive away from the user).
    Vector2 scrollDelta;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object whose hover handlers got the enter.
    Ref<SceneObject> pointerEnter;
    // The object that took the press (its down handler, else its click handler).
    Ref<SceneObject> pointerPress;
    // The object under the pointer when it went down, handler or not.
    Ref<SceneObject> rawPointerPress;
    // The object whose drag handlers follow this pointer.
    Ref<SceneObject> pointerDrag;
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: the drag starts at the first move, not past the threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    // True when the pointer moved this frame.
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace Engine
