#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/Tweener.h"

namespace Engine {

// Settings of a shake.
struct ShakeOptions {
    Vector3 strength{1.0f, 1.0f, 0.0f};
    // Shakes per second.
    int vibrato = 10;
    // Degrees (0..180) by which each shake may turn away from the opposite of the last one.
    float randomness = 90.0f;
    bool snapping = false;
    // The shakes grow weaker towards the end.
    bool fadeOut = true;
    // Zero takes the next seed of the tween manager.
    std::uint32_t seed = 0;
};

// Makes tweens in the running engine: value tweens by getter and setter, transform shortcuts,
// shakes, paths, sequences, delayed calls and kills. Every tween starts running at once.
class Tweens {
public:
    // A tween of a value from where the getter reads it to the end.
    template <class T>
    static Tweener<T>& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
    // A tween of one value of an engine object through its getter and setter, targeting the object;
    // the object destroyed mid-tween is left alone (reads the value's default, writes nothing).
    template <class T, class C, class Get, class Set>
    static Tweener<T>& Of(C* object, Get get, Set set, T end, float duration);
    // A value from one end to the other, handed to the action on every step.
    static Tweener<float>& Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls the action after a delay.
    static Tween& DelayedCall(float seconds, std::function<void()> action, bool unscaled = false);
    // An empty sequence to fill before the next frame.
    static Sequence& NewSequence();

    // Moves the world position to the end.
    static Tweener<Vector3>& Move(Transform* transform, Vector3 end, float duration);
    // Moves the local position to the end.
    static Tweener<Vector3>& LocalMove(Transform* transform, Vector3 end, float duration);
    // Moves only the local x to the end.
    static Tweener<float>& LocalMoveX(Transform* transform, float end, float duration);
    // Moves only the local y to the end.
    static Tweener<float>& LocalMoveY(Transform* transform, float end, float duration);
    // Scales the local scale to the end.
    static Tweener<Vector3>& Scale(Transform* transform, Vector3 end, float duration);
    // Scales the local scale to the same end on every axis.
    static Tweener<Vector3>& Scale(Transform* transform, float end, float duration);
    // Rotations by Euler angles in degrees.
    static Tweener<Vector3>& Rotate(Transform* transform, Vector3 endDegrees, float duration);
    // Turns the local rotation to the end, in Euler degrees.
    static Tweener<Vector3>& LocalRotate(Transform* transform, Vector3 endDegrees, float duration);
    // Shakes the world position about where it stands and ends there.
    static PathTween& ShakePosition(Transform* transform, float duration, ShakeOptions options = {});
    // A shake of any 3-D value by getter and setter.
    static PathTween& Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                            float duration, ShakeOptions options = {});
    // Moves through the points, from where the transform stands, in world or local space.
    static PathTween& Path(Transform* transform, std::vector<Vector3> points, float duration,
                           PathType type = PathType::Linear, bool local = false, int resolution = 10);
    // A path of any 3-D value by getter and setter.
    static PathTween& PathTo(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             std::vector<Vector3> points, float duration, PathTween::Options options = {});

    // Kills the tweens of a target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Kills every running tween; returns how many.
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target, bool onlyPlaying = false);

private:
    template <class TTween>
    static TTween& Start(std::shared_ptr<TTween> tween);
};

template <class TTween>
TTween& Tweens::Start(std::shared_ptr<TTween> tween) {
    TTween& result = *tween;
    TweenManager::Current().Add(std::move(tween));
    return result;
}

template <class T>
Tweener<T>& Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto tween = Tweener<T>::Make(std::move(getter), std::move(setter), end, duration);
    tween->SetEase(TweenManager::Current().GetDefaultEase());
    return Start(std::move(tween));
}

template <class T, class C, class Get, class Set>
Tweener<T>& Tweens::Of(C* object, Get get, Set set, T end, float duration) {
    Ref<C> ref(object);
    Tweener<T>& tween = To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                              [ref, set](T value) {
                                  if (ref) {
                                      set(*ref, value);
                                  }
                              },
                              end, duration);
    tween.SetTarget(object);
    return tween;
}

}  // namespace Engine
