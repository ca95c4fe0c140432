/*
 * Moves a target from one value to another over several frames. The public starters differ in the
 * apply function they hand over, which writes an anchored position, a local position or a local
 * scale; one shared coroutine handles timing, easing and the completion callback.
 */
#include "framework/ui/BaseWindowAnimateComponent.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace KavoFramWork {

Engine::RoutineHandle BaseWindowAnimateComponent::AnchorTo(Engine::RectTransform* rect, Engine::Vector2 from,
                                                           Engine::Vector2 to, float duration,
                                                           std::function<void()> onComplete, Curve curve) {
    // The 2D points travel as Vector3 with z at 0. The downcast holds because the target passed
    // below is the RectTransform itself.
    Apply apply = [](Engine::Transform& t, Engine::Vector3 v) {
        static_cast<Engine::RectTransform&>(t).SetAnchoredPosition({v.x, v.y});
    };
    return StartRoutine(TweenRoutine(rect, std::move(apply), {from.x, from.y, 0.0f}, {to.x, to.y, 0.0f},
                                     duration, std::move(onComplete), std::move(curve)));
}

Engine::RoutineHandle BaseWindowAnimateComponent::MoveTo(Engine::Transform* target, Engine::Vector3 from,
                                                         Engine::Vector3 to, float duration,
                                                         std::function<void()> onComplete, Curve curve) {
    Apply apply = [](Engine::Transform& t, Engine::Vector3 v) { t.SetLocalPosition(v); };
    return StartRoutine(
        TweenRoutine(target, std::move(apply), from, to, duration, std::move(onComplete), std::move(curve)));
}

Engine::RoutineHandle BaseWindowAnimateComponent::ScaleTo(Engine::Transform* target, Engine::Vector3 from,
                                                          Engine::Vector3 to, float duration,
                                                          std::function<void()> onComplete, Curve curve) {
    Apply apply = [](Engine::Transform& t, Engine::Vector3 v) { t.SetLocalScale(v); };
    return StartRoutine(
        TweenRoutine(target, std::move(apply), from, to, duration, std::move(onComplete), std::move(curve)));
}

// Arguments are taken by value because the coroutine outlives the call that started it.
Engine::Routine BaseWindowAnimateComponent::TweenRoutine(Engine::Ref<Engine::Transform> target, Apply apply,
                                                         Engine::Vector3 from, Engine::Vector3 to,
                                                         float duration, std::function<void()> onComplete,
                                                         Curve curve) {
    // A target that is already missing counts as finished, so onComplete still runs; one destroyed
    // midway ends the loop below without that call.
    if (!target) {
        if (onComplete) {
            onComplete();
        }
        co_return;
    }
    // A duration of 0.5 gives speed 2, so a 0.02 second frame adds 0.04 progress. The floor
    // prevents division by zero.
    const float speed = 1.0f / std::max(duration, 0.0001f);
    const bool useCurve = curve.has_value() && curve->GetLength() > 1;
    float progress = 0.0f;
    apply(*target, from);
    co_await Engine::NextFrame{};
    while (target) {
        progress += Engine::Time::DeltaTime() * speed;
        // The curve receives progress unclamped, so its last input can exceed 1.
        float factor = useCurve ? curve->Evaluate(progress) : std::clamp(progress, 0.0f, 1.0f);
        apply(*target, from + (to - from) * factor);
        if (progress >= 1.0f) {
            // Lands exactly on the end value, whatever the curve returned for the last frame.
            apply(*target, to);
            if (onComplete) {
                onComplete();
            }
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace KavoFramWork
