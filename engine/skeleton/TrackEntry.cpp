/*
 * Maps an entry's running track time onto the part of the animation it plays.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(const SkeletonAnimation& animation, int track, bool loop)
    : m_Animation(&animation),
      m_Name(animation.GetName()),
      m_Track(track),
      m_Loop(loop),
      m_AnimationEnd(animation.GetDuration()) {}

float TrackEntry::GetAnimationTime() const {
    const float duration = GetDuration();
    // An empty range holds at its start; looping over it would take fmod by zero, which is NaN.
    if (duration <= 0.0f) {
        return m_AnimationStart;
    }
    if (m_Loop) {
        // With start 1, end 3 and track time 5, looping gives 1 + fmod(5, 2) = 2, while holding
        // gives min(6, 3) = 3. Negative track time counts as 0.
        return m_AnimationStart + std::fmod(std::max(0.0f, m_TrackTime), duration);
    }
    return std::min(m_AnimationStart + std::max(0.0f, m_TrackTime), m_AnimationEnd);
}

}  // namespace Engine
