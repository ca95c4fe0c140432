#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

class SceneObject;

// What happens when a clip's time passes its length.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// A value of an object that a clip can key.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

// A keyed animation: curves of transform values and colours of the objects under a root, found
// by slash path (empty: the root itself).
class AnimationClip final : public Asset {
public:
    // An empty clip of that name.
    explicit AnimationClip(std::string name) : Asset(std::move(name)) {}

    // Keys a property of the object at the path; replaces a curve of the same binding.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // Seconds; the last key of any curve unless set.
    float GetLength() const;
    void SetLength(float seconds) { m_Length = seconds; }
    WrapMode GetWrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }
    bool IsLooping() const { return m_WrapMode == WrapMode::Loop || m_WrapMode == WrapMode::PingPong; }
    std::size_t GetCurveCount() const { return m_Curves.size(); }

    // The clip's own time for a play time under a wrap mode.
    static float WrapTime(float time, float length, WrapMode mode);
    // Poses the objects under the root as the clip stands at a time of the clip (already wrapped).
    void Sample(SceneObject& root, float clipTime) const;
    // The property of a name such as "localPosition.x" or "color.a"; none for an unknown one.
    static std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

private:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    std::vector<Binding> m_Curves;
    std::optional<float> m_Length;
    WrapMode m_WrapMode = WrapMode::Once;
};

}  // namespace Engine
