#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Skeleton;

// A user event keyed in an animation.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One named animation of a skeleton: keyed bone offsets (rotation and translation added to the
// setup pose, scale multiplying it), slot colours and attachments, and user events, all
// interpolated linearly between keys.
class SkeletonAnimation {
public:
    struct FloatKey {
        float time = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct BoneTimeline {
        int bone = -1;
        std::vector<FloatKey> rotate;  // x holds the angle
        std::vector<FloatKey> translate;
        std::vector<FloatKey> scale;
    };
    struct ColorKey {
        float time = 0.0f;
        Color color;
    };
    struct AttachmentKey {
        float time = 0.0f;
        std::optional<std::string> name;  // none hides the slot
    };
    struct SlotTimeline {
        int slot = -1;
        std::vector<ColorKey> colors;
        std::vector<AttachmentKey> attachments;
    };

    SkeletonAnimation(std::string name, float duration);

    const std::string& GetName() const { return m_Name; }
    float GetDuration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    // The keyed bones, filled by the reader.
    std::vector<BoneTimeline>& BoneTimelines() { return m_Bones; }
    // The keyed slots, filled by the reader.
    std::vector<SlotTimeline>& SlotTimelines() { return m_Slots; }
    // Events in time order.
    const std::vector<SkeletonEvent>& GetEvents() const { return m_Events; }
    // Adds an event in time order.
    void AddEvent(SkeletonEvent event);
    // The last key time of any timeline or event.
    float GetLastKeyTime() const;

    // Poses the skeleton as the animation stands at a time (looped or held at the ends).
    void Apply(Skeleton& skeleton, float time, bool loop) const;

private:
    std::string m_Name;
    float m_Duration = 0.0f;
    std::vector<BoneTimeline> m_Bones;
    std::vector<SlotTimeline> m_Slots;
    std::vector<SkeletonEvent> m_Events;
};

}  // namespace Engine
