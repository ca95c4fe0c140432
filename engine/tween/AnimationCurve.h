#pragma once

#include <vector>

namespace Engine {

// A curve of keyframes with tangents, evaluated as cubic Hermite segments and held flat
// before the first and after the last key.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A smooth step between two keys (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;
    // Inserts a key and keeps the keys sorted; returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& GetKeys() const { return m_Keys; }
    std::size_t GetLength() const { return m_Keys.size(); }
    // The time of the last key (0 without keys).
    float GetEndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
