/*
 * Poses a skeleton from keyed timelines at one moment. Apply brings the time into the animation's
 * range, samples each timeline around it and writes the result to the bone or slot the timeline
 * points at. Bone keys are relative to the setup pose, so repeated calls do not add up, while
 * colours and attachments are written outright. Keys must be sorted by time, since both the search
 * and GetLastKeyTime rely on it.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

namespace {

// The index of the last key at or before the time; -1 before the first.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1 and 2, the times 1 and 1.5 both give index 1; among keys of equal time the
    // last one wins.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(next - keys.begin()) - 1;
}

template <class Key, class Lerp>
auto Sample(const std::vector<Key>& keys, float time, Lerp lerp) {
    // The keys must not be empty, which Apply checks before it samples. A time before the first
    // key takes the first value, and one past the last key holds the last.
    const int at = std::max(0, KeyBefore(keys, time));
    const Key& key = keys[static_cast<std::size_t>(at)];
    if (at + 1 >= static_cast<int>(keys.size()) || time <= key.time) {
        return lerp(key, key, 0.0f);
    }
    const Key& next = keys[static_cast<std::size_t>(at) + 1];
    const float span = next.time - key.time;
    // Between keys at 1 and 3, a time of 1.5 gives 0.25.
    return lerp(key, next, span > 0.0f ? (time - key.time) / span : 1.0f);
}

SkeletonAnimation::FloatKey LerpKey(const SkeletonAnimation::FloatKey& a,
                                    const SkeletonAnimation::FloatKey& b, float t) {
    return {0.0f, Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t)};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string name, float duration)
    : m_Name(std::move(name)), m_Duration(duration) {}

void SkeletonAnimation::AddEvent(SkeletonEvent event) {
    // Inserting after equal times keeps events of the same moment in the order they were added.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const SkeletonEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
}

float SkeletonAnimation::GetLastKeyTime() const {
    float last = 0.0f;
    for (const BoneTimeline& bone : m_Bones) {
        for (const auto* keys : {&bone.rotate, &bone.translate, &bone.scale}) {
            if (!keys->empty()) {
                last = std::max(last, keys->back().time);
            }
        }
    }
    for (const SlotTimeline& slot : m_Slots) {
        if (!slot.colors.empty()) {
            last = std::max(last, slot.colors.back().time);
        }
        if (!slot.attachments.empty()) {
            last = std::max(last, slot.attachments.back().time);
        }
    }
    if (!m_Events.empty()) {
        last = std::max(last, m_Events.back().time);
    }
    return last;
}

void SkeletonAnimation::Apply(Skeleton& skeleton, float time, bool loop) const {
    const SkeletonData* data = skeleton.GetData();
    if (data == nullptr) {
        return;
    }
    if (loop && m_Duration > 0.0f) {
        // With a duration of 2, a time of 5 becomes 1.
        time = Mathf::Repeat(time, m_Duration);
    }
    // The upper bound is kept from going below 0 because std::clamp needs its bounds in order.
    time = std::clamp(time, 0.0f, std::max(m_Duration, 0.0f));
    for (const BoneTimeline& timeline : m_Bones) {
        if (timeline.bone < 0 || timeline.bone >= static_cast<int>(skeleton.Bones().size())) {
            continue;
        }
        const SkeletonData::BoneData& setup = data->GetBones()[static_cast<std::size_t>(timeline.bone)];
        Skeleton::Bone& bone = skeleton.Bones()[static_cast<std::size_t>(timeline.bone)];
        if (!timeline.rotate.empty()) {
            // With a setup rotation of 30 and keys of 0 and 90, halfway between them gives 75.
            bone.rotation = setup.rotation + Sample(timeline.rotate, time, LerpKey).x;
        }
        if (!timeline.translate.empty()) {
            const FloatKey offset = Sample(timeline.translate, time, LerpKey);
            bone.x = setup.x + offset.x;
            bone.y = setup.y + offset.y;
        }
        if (!timeline.scale.empty()) {
            const FloatKey factor = Sample(timeline.scale, time, LerpKey);
            // Scale keys multiply the setup scale: a setup of 2 and a key of 0.5 give 1, and a key
            // of 1 changes nothing.
            bone.scaleX = setup.scaleX * factor.x;
            bone.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimeline& timeline : m_Slots) {
        if (timeline.slot < 0 || timeline.slot >= static_cast<int>(skeleton.Slots().size())) {
            continue;
        }
        Skeleton::Slot& slot = skeleton.Slots()[static_cast<std::size_t>(timeline.slot)];
        if (!timeline.colors.empty()) {
            slot.color = Sample(timeline.colors, time, [](const ColorKey& a, const ColorKey& b, float t) {
                return a.color + (b.color - a.color) * t;
            });
        }
        // Attachments switch at their keys without blending; before the first key the slot keeps
        // the one it has.
        const int key = KeyBefore(timeline.attachments, time);
        if (key >= 0) {
            slot.attachment = timeline.attachments[static_cast<std::size_t>(key)].name;
        }
    }
}

}  // namespace Engine
