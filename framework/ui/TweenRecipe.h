#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// Steps that several UI tween recipes share.
class TweenRecipe {
public:
    // Calls the callback when it is set.
    static void Call(const std::function<void()>& callback);
    // The window manager's active canvas size; the screen size without a manager.
    static Engine::Vector2 CanvasSize();
    // A fade of the mask's alpha inserted at the time; nothing for a null mask. An unset ease
    // keeps the library's default.
    static void InsertFade(Engine::Sequence& sequence, float at, Engine::Graphic* mask, float to,
                           float duration, Engine::Ease ease = Engine::Ease::Unset);
    // The anchored move to the target: straight when it lies less than 1 unit away horizontally,
    // else along the parabola through the start and the target.
    static Engine::Tween& AnchorFlight(Engine::RectTransform* rect, Engine::Vector2 target, float duration);
    // The end of a flight at the time: the scale to 0.8 of the given one and the object's image
    // alpha to 0.6, over the duration.
    static void InsertLanding(Engine::Sequence& sequence, float at, Engine::SceneObject* object,
                              Engine::Vector3 scale, float duration);
};

}  // namespace KavoFramWork
