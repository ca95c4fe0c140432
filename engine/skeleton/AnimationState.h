#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace Engine {

class Skeleton;

// Plays animations of one skeleton data on tracks: an entry per track, with queued entries that
// follow it. Advancing raises user events as their times pass and a completion each time an
// entry reaches its end (every round when it loops).
class AnimationState {
public:
    using CompleteListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;
    using ListenerId = std::uint64_t;

    // A state without entries for the animations of the data.
    explicit AnimationState(SkeletonData* data = nullptr);

    // Plays the named animation on the track at once, dropping what was there and queued;
    // null (nothing changes) for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues the named animation after the last one on the track: a delay of 0 or less counts from
    // the end of that one's round. Plays at once on an empty track. Null for an unknown name.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop,
                                             float delay = 0.0f);
    // Drops every entry of every track.
    void ClearTracks();
    // Drops the entries of one track.
    void ClearTrack(int track);
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    // Hears every completion; returns the id that removes it.
    ListenerId AddCompleteListener(CompleteListener listener);
    // Hears every user event; returns the id that removes it.
    ListenerId AddEventListener(EventListener listener);
    // Stops a listener from hearing.
    void RemoveListener(ListenerId id);

    // Moves every track on by seconds, raising events and completions.
    void Update(float seconds);
    // Poses the skeleton with every track's entry.
    void Apply(Skeleton& skeleton) const;

private:
    struct Listener {
        ListenerId id;
        CompleteListener complete;
        EventListener event;
    };

    std::shared_ptr<TrackEntry>& Track(int track);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float seconds);
    void FireEvents(TrackEntry& entry, float from, float to, bool inclusiveStart);
    void FireComplete(TrackEntry& entry);

    Ref<SkeletonData> m_Data;
    std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
    std::vector<Listener> m_Listeners;
    ListenerId m_NextId = 1;
    float m_TimeScale = 1.0f;
};

}  // namespace Engine
