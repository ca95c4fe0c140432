/*
 * Keeps one playing entry per track, moves it along by the frame's time and reports what that time
 * passed over. Update calls Advance, which cuts the step into windows of animation time for
 * FireEvents and calls FireComplete at the ends reached; after that a queued entry may take over.
 * Listeners run in the middle of this and may change tracks or listeners, so the code works on
 * copies and checks the track again after calling them. Apply is a separate step that writes the
 * pose.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

namespace {
// Rounds of a looping entry handled in one update at most (a tiny duration and a long frame).
constexpr long kMaxRounds = 1000;
}  // namespace

AnimationState::AnimationState(SkeletonData* data) : m_Data(data) {}

// The track must be 0 or more. The reference holds until m_Tracks is next resized or cleared.
std::shared_ptr<TrackEntry>& AnimationState::Track(int track) {
    if (static_cast<int>(m_Tracks.size()) <= track) {
        m_Tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    return m_Tracks[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletonData* data = m_Data.Get();
    const SkeletonAnimation* animation = data != nullptr ? data->FindAnimation(name) : nullptr;
    if (animation == nullptr || track < 0) {
        Log::Warning("AnimationState: no animation named " + name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
    // Queued entries hang off the old entry through m_Next, so replacing it drops the queue too.
    Track(track) = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    if (!last) {
        std::shared_ptr<TrackEntry> entry = SetAnimation(track, name, loop);
        if (entry) {
            entry->SetDelay(std::max(0.0f, delay));
            // A delay of 0.5 starts the entry at -0.5, and Advance raises nothing until its time
            // reaches 0.
            entry->m_TrackTime = -entry->GetDelay();
        }
        return entry;
    }
    const SkeletonAnimation* animation = m_Data ? m_Data->FindAnimation(name) : nullptr;
    if (animation == nullptr) {
        Log::Warning("AnimationState: no animation named " + name);
        return nullptr;
    }
    while (last->m_Next) {
        last = last->m_Next;
    }
    auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
    // The result is compared with the last entry's track time. After an entry of duration 2, a
    // delay of -0.5 becomes 1.5 and a delay of 0 becomes 2, so a looping entry gives way after its
    // first round.
    entry->SetDelay(delay <= 0.0f ? std::max(0.0f, last->GetDuration() + delay) : delay);
    last->m_Next = entry;
    return entry;
}

void AnimationState::ClearTracks() {
    m_Tracks.clear();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(m_Tracks.size())) {
        m_Tracks[static_cast<std::size_t>(track)].reset();
    }
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) {
        return nullptr;
    }
    return m_Tracks[static_cast<std::size_t>(track)];
}

AnimationState::ListenerId AnimationState::AddCompleteListener(CompleteListener listener) {
    // Both kinds share one list and one id sequence, so RemoveListener need not know the kind.
    m_Listeners.push_back({m_NextId, std::move(listener), nullptr});
    return m_NextId++;
}

AnimationState::ListenerId AnimationState::AddEventListener(EventListener listener) {
    m_Listeners.push_back({m_NextId, nullptr, std::move(listener)});
    return m_NextId++;
}

void AnimationState::RemoveListener(ListenerId id) {
    std::erase_if(m_Listeners, [id](const Listener& listener) { return listener.id == id; });
}

void AnimationState::Update(float seconds) {
    if (!m_Data) {
        m_Tracks.clear();  // the data is gone, and with it the animations
        return;
    }
    const float scaled = seconds * m_TimeScale;
    for (std::size_t track = 0; track < m_Tracks.size(); ++track) {
        // The copy keeps the entry alive when a listener replaces it or clears the tracks during
        // Advance.
        std::shared_ptr<TrackEntry> entry = m_Tracks[track];
        if (!entry) {
            continue;
        }
        const float before = entry->m_TrackTime;
        Advance(entry, scaled);
        std::shared_ptr<TrackEntry> next = entry->m_Next;
        if (track < m_Tracks.size() && m_Tracks[track] == entry && next &&
            entry->m_TrackTime >= next->GetDelay()) {
            // The queued entry takes over with the time that went past its start.
            const float overshoot = entry->m_TrackTime - std::max(before, next->GetDelay());
            // The track must hold the new entry before Advance runs, or replaced() would be true
            // there and its completion would be lost.
            m_Tracks[track] = next;
            // Dividing by the old entry's scale turns track time back into seconds: going from 0.9
            // to 1.1 past a delay of 1.0 at scale 2 leaves 0.1, which is 0.05 seconds for the next
            // entry.
            Advance(next, overshoot >= 0.0f ? overshoot / std::max(entry->m_TimeScale, 1e-6f) : 0.0f);
        }
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float seconds) {
    const float previous = entry->m_TrackTime;
    const float now = previous + seconds * entry->m_TimeScale;
    entry->m_TrackTime = now;
    if (now < 0.0f) {
        return;  // still waiting out its delay
    }
    const bool firstStep = !entry->m_Begun;
    entry->m_Begun = true;
    const float from = std::max(0.0f, previous);
    const float duration = entry->GetDuration();
    const float start = entry->GetAnimationStart();
    // True once a listener has cleared the track or set another entry on it; no further round or
    // completion is then raised.
    auto replaced = [&] {
        const int track = entry->GetTrackIndex();
        return track >= static_cast<int>(m_Tracks.size()) ||
               m_Tracks[static_cast<std::size_t>(track)] != entry;
    };
    if (duration <= 0.0f || !entry->GetLoop()) {
        // A step that begins at or past the end does nothing, so completion comes once. With a
        // duration of 0 there is no time before the end, so the first step stands in for it.
        if (from < duration || (firstStep && duration <= 0.0f)) {
            FireEvents(*entry, start + from, start + std::min(now, duration), firstStep);
            if (now >= duration && !replaced()) {
                FireComplete(*entry);
            }
        }
        return;
    }
    // With a duration of 1, a step from 0.8 to 2.3 covers rounds 0 to 2 with the windows 0.8 to 1,
    // 0 to 1 and 0 to 0.3, and two completions. Rounds past the cap are not made up later, because
    // the track time has already moved on.
    const long firstRound = static_cast<long>(std::floor(from / duration));
    const long lastRound = std::min(static_cast<long>(std::floor(now / duration)), firstRound + kMaxRounds);
    for (long round = firstRound; round <= lastRound && !replaced(); ++round) {
        const float roundStart = static_cast<float>(round) * duration;
        const float windowFrom = round == firstRound ? from - roundStart : 0.0f;
        const float windowTo = round == lastRound ? now - roundStart : duration;
        FireEvents(*entry, start + windowFrom, start + windowTo, round > firstRound || firstStep);
        if (round < lastRound && !replaced()) {
            FireComplete(*entry);
        }
    }
}

// The window leaves out its start unless inclusiveStart is set, so an event on the border of two
// steps fires once, while one at the very start still fires on the first step and in each new
// round.
void AnimationState::FireEvents(TrackEntry& entry, float from, float to, bool inclusiveStart) {
    for (const SkeletonEvent& event : entry.GetAnimation().GetEvents()) {
        const bool after = inclusiveStart ? event.time >= from : event.time > from;
        if (!after || event.time > to || event.time > entry.GetAnimationEnd()) {
            continue;
        }
        // A listener may add or remove listeners during the call; the copy keeps the loop valid,
        // and one removed meanwhile can still hear this event.
        const std::vector<Listener> listeners = m_Listeners;
        for (const Listener& listener : listeners) {
            if (listener.event) {
                Guard("Skeleton event listener", [&] { listener.event(entry, event); });
            }
        }
    }
}

void AnimationState::FireComplete(TrackEntry& entry) {
    ++entry.m_CompleteCount;
    const std::vector<Listener> listeners = m_Listeners;
    for (const Listener& listener : listeners) {
        if (listener.complete) {
            Guard("Skeleton complete listener", [&] { listener.complete(entry); });
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (!m_Data) {
        return;
    }
    // Tracks go in index order, so a higher one overwrites what a lower one wrote to the same
    // values. Only local values change here; world placement needs UpdateWorldTransform
    // afterwards.
    for (const std::shared_ptr<TrackEntry>& entry : m_Tracks) {
        if (entry && entry->GetTrackTime() >= 0.0f) {
            entry->GetAnimation().Apply(skeleton, entry->GetAnimationTime(), false);
        }
    }
}

}  // namespace Engine
