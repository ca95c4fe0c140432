/*
 * Keeps one entry per source finger and rebuilds the public touch list from those entries once a
 * frame. The calls must come in order: BeginFrame, then the frame's Down, Move, Up and Cancel
 * events, then EndFrame. GetTouches shows the list that the last EndFrame built, so events have no
 * effect on it before then. Lifted entries stay in the list until a later BeginFrame erases them.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace Engine {

TouchTracker::Tracked* TouchTracker::Find(std::int64_t key) {
    for (Tracked& tracked : m_Tracked) {
        // A lifted entry can still be listed when its key comes down again, so it is skipped and
        // the new press gets an entry of its own.
        if (tracked.key == key && !tracked.lifted) {
            return &tracked;
        }
    }
    return nullptr;
}

const TouchTracker::Tracked* TouchTracker::Find(std::int64_t key) const {
    return const_cast<TouchTracker*>(this)->Find(key);
}

int TouchTracker::FreeFingerId() const {
    // Lifted entries hold their id until they are erased, so no two touches of a frame share one.
    // With 0 and 2 in use this returns 1.
    for (int id = 0;; ++id) {
        bool used = std::any_of(m_Tracked.begin(), m_Tracked.end(),
                                [&](const Tracked& tracked) { return tracked.touch.fingerId == id; });
        if (!used) {
            return id;
        }
    }
}

int TouchTracker::CountDown() const {
    return static_cast<int>(std::count_if(m_Tracked.begin(), m_Tracked.end(),
                                          [](const Tracked& tracked) { return !tracked.lifted; }));
}

void TouchTracker::BeginFrame() {
    // An entry with a pending lastPhase has yet to show its end, so it survives this pass. The
    // loop below clears lastPhase, and the next BeginFrame erases the entry.
    std::erase_if(m_Tracked, [](const Tracked& tracked) { return tracked.lifted && !tracked.lastPhase; });
    for (Tracked& tracked : m_Tracked) {
        tracked.lastFramePosition = tracked.touch.position;
        tracked.touch.phase = tracked.lastPhase.value_or(TouchPhase::Stationary);
        tracked.lastPhase.reset();
    }
}

void TouchTracker::Down(std::int64_t key, Vector2 position, float time) {
    if (Find(key) != nullptr) {
        return;  // already down: a repeated event
    }
    Touch touch;
    touch.fingerId = FreeFingerId();
    touch.position = position;
    touch.phase = TouchPhase::Began;
    // A negative m_LastTapTime means no tap has ended yet. After a tap that ended at 1.0 s, a
    // press at 1.2 s within 40 pixels counts as the second.
    bool again = m_LastTapTime >= 0.0f && time - m_LastTapTime <= kDoubleTapSeconds &&
                 Vector2::Distance(position, m_LastTapPosition) <= kDoubleTapPixels;
    touch.tapCount = again ? m_LastTapCount + 1 : 1;
    m_Tracked.push_back(Tracked{key, touch, position, false, std::nullopt});
}

void TouchTracker::Move(std::int64_t key, Vector2 position) {
    Tracked* tracked = Find(key);
    if (tracked == nullptr || position == tracked->touch.position) {
        return;
    }
    tracked->touch.position = position;
    // A touch that moves in its first frame stays Began; only its position and delta show the
    // movement.
    if (tracked->touch.phase == TouchPhase::Stationary) {
        tracked->touch.phase = TouchPhase::Moved;
    }
}

void TouchTracker::Up(std::int64_t key, Vector2 position, float time) {
    if (Tracked* tracked = Find(key)) {
        tracked->touch.position = position;
        Lift(*tracked, TouchPhase::Ended, time);
    }
}

void TouchTracker::Cancel(std::int64_t key) {
    if (Tracked* tracked = Find(key)) {
        Lift(*tracked, TouchPhase::Canceled, -1.0f);
    }
}

void TouchTracker::Lift(Tracked& tracked, TouchPhase phase, float time) {
    tracked.lifted = true;
    if (tracked.touch.phase == TouchPhase::Began) {
        tracked.lastPhase = phase;  // shown as began now, lifted in the next frame
    } else {
        tracked.touch.phase = phase;
    }
    // A cancelled touch is no tap, so it leaves the last tap's record alone and its time goes
    // unused.
    if (phase == TouchPhase::Ended) {
        m_LastTapTime = time;
        m_LastTapPosition = tracked.touch.position;
        m_LastTapCount = tracked.touch.tapCount;
    }
}

void TouchTracker::EndFrame() {
    m_Touches.clear();
    for (Tracked& tracked : m_Tracked) {
        tracked.touch.deltaPosition = tracked.touch.position - tracked.lastFramePosition;
        m_Touches.push_back(tracked.touch);
    }
}

}  // namespace Engine
