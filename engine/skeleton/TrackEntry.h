#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine {

// One animation playing (or queued) on a track of an animation state. The animation plays from
// its animation start to its animation end (its duration unless set), looping or holding there.
class TrackEntry {
public:
    TrackEntry(const SkeletonAnimation& animation, int track, bool loop);

    const std::string& GetAnimationName() const { return m_Name; }
    int GetTrackIndex() const { return m_Track; }
    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // Seconds since the entry began playing (scaled by the time scales).
    float GetTrackTime() const { return m_TrackTime; }
    void SetTrackTime(float seconds) { m_TrackTime = seconds; }
    float GetAnimationStart() const { return m_AnimationStart; }
    void SetAnimationStart(float seconds) { m_AnimationStart = seconds; }
    float GetAnimationEnd() const { return m_AnimationEnd; }
    void SetAnimationEnd(float seconds) { m_AnimationEnd = seconds; }
    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // Seconds after the entry before it on the track began, before this one begins.
    float GetDelay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    // Seconds of one round: animation end minus animation start.
    float GetDuration() const { return std::max(0.0f, m_AnimationEnd - m_AnimationStart); }
    // The animation's own time now.
    float GetAnimationTime() const;
    // How many times the entry has reached its end.
    int GetCompleteCount() const { return m_CompleteCount; }

private:
    friend class AnimationState;
    // Valid while the state's skeleton data lives; only the state reads it.
    const SkeletonAnimation& GetAnimation() const { return *m_Animation; }

    const SkeletonAnimation* m_Animation;
    std::string m_Name;
    int m_Track;
    bool m_Loop;
    float m_TrackTime = 0.0f;
    float m_AnimationStart = 0.0f;
    float m_AnimationEnd = 0.0f;
    float m_TimeScale = 1.0f;
    float m_Delay = 0.0f;
    int m_CompleteCount = 0;
    bool m_Begun = false;
    std::shared_ptr<TrackEntry> m_Next;
};

}  // namespace Engine
