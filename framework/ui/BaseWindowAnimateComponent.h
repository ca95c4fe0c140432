#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindowComponent.h"

namespace KavoFramWork {

// The second layer of a window: frame-stepped tweens of a rectangle's anchored position, a local
// position or a local scale, run as routines on the window (so they stop while it is hidden).
class BaseWindowAnimateComponent : public BaseWindowComponent {
public:
    using Curve = std::optional<Engine::AnimationCurve>;

    Engine::RoutineHandle AnchorTo(Engine::RectTransform* rect, Engine::Vector2 from, Engine::Vector2 to,
                                   float duration, std::function<void()> onComplete, Curve curve = {});
    Engine::RoutineHandle MoveTo(Engine::Transform* target, Engine::Vector3 from, Engine::Vector3 to,
                                 float duration, std::function<void()> onComplete, Curve curve = {});
    Engine::RoutineHandle ScaleTo(Engine::Transform* target, Engine::Vector3 from, Engine::Vector3 to,
                                  float duration, std::function<void()> onComplete, Curve curve = {});

private:
    using Apply = std::function<void(Engine::Transform&, Engine::Vector3)>;

    // Applies from at once, then from + (to - from) * factor each frame, and exactly to at the end.
    static Engine::Routine TweenRoutine(Engine::Ref<Engine::Transform> target, Apply apply,
                                        Engine::Vector3 from, Engine::Vector3 to, float duration,
                                        std::function<void()> onComplete, Curve curve);
};

}  // namespace KavoFramWork
