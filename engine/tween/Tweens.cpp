/*
 * Builds ready-made tweens by wrapping a property in a getter and a setter, then hands them to the
 * tween manager, which owns them from then on. The tween is already listed when its reference
 * comes back, so callers set further options on a live tween, and code that keeps one across
 * frames needs a TweenRef. The transform shortcuts test a Ref on every read and write and set the
 * transform as target, which is how kills by object find them. Kills and queries go straight to
 * the manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <random>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// The offsets a shake passes through: alternating directions that turn away from the opposite of
// the last by up to the randomness, weaker towards the end when fading, ending at zero.
std::vector<Vector3> ShakeOffsets(float duration, const ShakeOptions& options, std::uint32_t seed) {
    // The random numbers come from the seed alone, so equal arguments and seed repeat the same
    // shake.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // A vibrato of 10 over 0.5 seconds gives 5 offsets, plus the closing zero. Very short shakes
    // still get 2.
    const int count =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
    // At 90 the spread is a quarter turn, and the elevation below stays within 45 degrees either
    // way. At 0 the shake swings back and forth along one line.
    const float spread = std::clamp(options.randomness, 0.0f, 180.0f) * Mathf::kDeg2Rad;
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(count) + 1);
    float angle = unit(random) * Mathf::kPi;
    for (int i = 0; i < count; ++i) {
        // With 5 offsets the fade runs 1, 0.8, 0.6, 0.4, 0.2, and the closing zero finishes the
        // series.
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        const float elevation = unit(random) * spread * 0.5f;
        // A vector of length one: the angle turns it in the xy plane and the elevation tips it
        // towards z. The default strength has no z, so there the elevation only shortens the
        // offset.
        Vector3 direction(std::cos(angle) * std::cos(elevation), std::sin(angle) * std::cos(elevation),
                          std::sin(elevation));
        Vector3 offset = Vector3::Scale(direction, options.strength) * fade;
        // Rounding comes after the fade, so weak late offsets vanish: with strength 1, those faded
        // to 0.4 and 0.2 become zero.
        if (options.snapping) {
            offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        }
        offsets.push_back(offset);
        // Half a turn, give or take the spread: at 90 the next direction lies 90 to 270 degrees
        // from this one.
        angle += Mathf::kPi + unit(random) * spread;
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

}  // namespace

Tweener<float>& Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter and the setter are stored separately and outlive this call, so they share one
    // float on the heap.
    auto value = std::make_shared<float>(from);
    Tweener<float>& tween = To<float>([value] { return *value; },
                                      [value, onValue = std::move(onValue)](float v) {
                                          *value = v;
                                          if (onValue) {
                                              onValue(v);
                                          }
                                      },
                                      to, duration);
    // From calls the setter at once, so onValue gets the first value before this function returns.
    tween.From(from);
    return tween;
}

Tween& Tweens::DelayedCall(float seconds, std::function<void()> action, bool unscaled) {
    Sequence& sequence = NewSequence();
    // The wait is an interval in a sequence with the action behind it, so a delayed call can be
    // killed like other tweens.
    sequence.AppendInterval(seconds).AppendCallback(std::move(action));
    sequence.SetUnscaledTime(unscaled);
    return sequence;
}

Sequence& Tweens::NewSequence() {
    return Start(Sequence::Make());
}

Tweener<Vector3>& Tweens::Move(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(
        transform, [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

Tweener<Vector3>& Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(
        transform, [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tweener<float>& Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return Of<float>(
        transform, [](const Transform& t) { return t.GetLocalPosition().x; },
        [](Transform& t, float x) {
            // The position is read afresh on every step and only x is replaced. Changes made to y
            // and z meanwhile survive, so this can run together with LocalMoveY.
            Vector3 p = t.GetLocalPosition();
            t.SetLocalPosition({x, p.y, p.z});
        },
        end, duration);
}

Tweener<float>& Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return Of<float>(
        transform, [](const Transform& t) { return t.GetLocalPosition().y; },
        [](Transform& t, float y) {
            Vector3 p = t.GetLocalPosition();
            t.SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

Tweener<Vector3>& Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return Of<Vector3>(
        transform, [](const Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tweener<Vector3>& Tweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// The three angles are blended as plain numbers, not along the shortest turn: a start read as 350
// with an end of 10 goes back through 340 degrees, not on through 20.
Tweener<Vector3>& Tweens::Rotate(Transform* transform, Vector3 endDegrees, float duration) {
    return Of<Vector3>(
        transform, [](const Transform& t) { return t.GetEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }, endDegrees, duration);
}

Tweener<Vector3>& Tweens::LocalRotate(Transform* transform, Vector3 endDegrees, float duration) {
    return Of<Vector3>(
        transform, [](const Transform& t) { return t.GetLocalEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }, endDegrees, duration);
}

PathTween& Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         ShakeOptions options) {
    TweenManager& manager = TweenManager::Current();
    // Only a zero seed moves the manager's counter on; a given seed leaves the other shakes' seeds
    // as they were.
    const std::uint32_t seed = options.seed != 0 ? options.seed : manager.NextShakeSeed();
    PathTween::Options path;
    // The points are offsets rather than positions, hence the relative path. They lie closer
    // together as the shake fades, so equal time per segment keeps the beat steady.
    path.relative = true;
    path.equalSegmentTime = true;
    auto tween = PathTween::Make(std::move(getter), std::move(setter), ShakeOffsets(duration, options, seed),
                                 duration, path);
    // The default ease would bunch the shakes towards one end of the duration.
    tween->SetEase(Ease::Linear);
    return Start(std::move(tween));
}

PathTween& Tweens::ShakePosition(Transform* transform, float duration, ShakeOptions options) {
    Ref<Transform> ref(transform);
    PathTween& tween = Shake([ref] { return ref ? ref->GetPosition() : Vector3::Zero(); },
                             [ref](Vector3 v) {
                                 if (ref) {
                                     ref->SetPosition(v);
                                 }
                             },
                             duration, options);
    // The target lets the manager find this tween by its transform and drop it once the transform
    // is destroyed.
    tween.SetTarget(transform);
    return tween;
}

PathTween& Tweens::Path(Transform* transform, std::vector<Vector3> points, float duration, PathType type,
                        bool local, int resolution) {
    Ref<Transform> ref(transform);
    PathTween::Options options;
    options.type = type;
    options.resolution = resolution;
    PathTween& tween = PathTo(
        [ref, local] {
            // Getter and setter capture the same local flag, so start and steps stay in one space.
            // A destroyed transform reads as zero.
            return !ref ? Vector3::Zero() : (local ? ref->GetLocalPosition() : ref->GetPosition());
        },
        [ref, local](Vector3 v) {
            if (ref) {
                local ? ref->SetLocalPosition(v) : ref->SetPosition(v);
            }
        },
        std::move(points), duration, options);
    tween.SetTarget(transform);
    return tween;
}

// Sets no target, so a kill by object finds this tween only if the caller sets one. Whatever the
// getter and setter capture must outlive the tween or be tested inside them.
PathTween& Tweens::PathTo(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<Vector3> points, float duration, PathTween::Options options) {
    auto tween = PathTween::Make(std::move(getter), std::move(setter), std::move(points), duration, options);
    tween->SetEase(TweenManager::Current().GetDefaultEase());
    return Start(std::move(tween));
}

int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Current().KillByTarget(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}

bool Tweens::IsTweening(const Object* target, bool onlyPlaying) {
    return TweenManager::Current().IsTweening(target, onlyPlaying);
}

}  // namespace Engine
