/*
 * Plays tweens and callbacks from one timeline by moving its children to their own local times.
 * While it is being built, Accept claims a tween and Add places it in a list sorted by start time,
 * growing the duration as needed. Once running, Apply turns loop time into a timeline position,
 * and MoveTo walks the list forward or backward from the last position. Children that complete
 * stay alive, so that later loops can replay them, and die in OnDead.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Engine {

std::shared_ptr<Sequence> Sequence::Make() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    sequence->SetEase(Ease::Linear);
    return sequence;
}

// Checks and also claims the tween. It must run before the tween's full duration is read, because
// an endless tween would otherwise add an infinite length.
bool Sequence::Accept(Tween& tween) {
    if (IsStarted() || !IsActive()) {
        Log::Warning("Sequence: a sequence that has begun cannot take more items");
        return false;
    }
    if (&tween == this || tween.IsNested() || tween.IsStarted() || !tween.IsActive()) {
        Log::Warning("Sequence: only a fresh tween that is in no sequence can be added");
        return false;
    }
    if (tween.GetLoops() < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        tween.m_Loops = 1;
    }
    tween.m_Parent = this;
    return true;
}

void Sequence::Add(float start, std::shared_ptr<Tween> tween, Callback callback) {
    Item item{start, std::move(tween), std::move(callback), false};
    const float end = start + (item.tween ? item.tween->GetFullDuration() : 0.0f);
    // Stable by start time, so equal starts keep the order they were added in.
    auto at = std::upper_bound(m_Items.begin(), m_Items.end(), start,
                               [](float time, const Item& other) { return time < other.start; });
    m_Items.insert(at, std::move(item));
    // Join starts here. After a 2 s and a 1 s tween are appended to an empty sequence, this is 2,
    // so a joined tween runs beside the second. Callbacks move it too.
    m_LastStart = start;
    SetDuration(std::max(GetDuration(), end));
}

Sequence& Sequence::Append(Tween& tween) {
    if (Accept(tween)) {
        Add(GetDuration(), tween.shared_from_this(), nullptr);
    }
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Accept(tween)) {
        Add(m_LastStart, tween.shared_from_this(), nullptr);
    }
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    if (Accept(tween)) {
        Add(std::max(0.0f, time), tween.shared_from_this(), nullptr);
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween& tween) {
    if (Accept(tween)) {
        // Shifting comes first, so the new tween itself is not moved away from 0.
        Shift(tween.GetFullDuration());
        Add(0.0f, tween.shared_from_this(), nullptr);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!IsStarted()) {
        // A Join after the interval starts where the interval begins, not where it ends.
        m_LastStart = GetDuration();
        SetDuration(GetDuration() + std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!IsStarted()) {
        Shift(std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (!IsStarted()) {
        Add(GetDuration(), nullptr, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (!IsStarted()) {
        Add(std::max(0.0f, time), nullptr, std::move(callback));
    }
    return *this;
}

// Moves all items equally, which keeps the list sorted, and moves m_LastStart along so that a
// later Join still lines up.
void Sequence::Shift(float seconds) {
    for (Item& item : m_Items) {
        item.start += seconds;
    }
    m_LastStart += seconds;
    SetDuration(GetDuration() + seconds);
}

void Sequence::Apply(float loopTime, int loopIndex) {
    const float duration = GetDuration();
    const float progress = LoopProgress(loopTime, loopIndex);
    const float time = duration > 0.0f ? duration * EaseProgress(progress) : 0.0f;
    // Yoyo rounds need no rewind, because their progress runs back by itself.
    if (loopIndex != m_LastLoop && GetLoopType() != LoopType::Yoyo) {
        // A new round of a restarting sequence begins from its start values.
        MoveBackward(0.0f);
    }
    m_LastLoop = loopIndex;
    MoveTo(time);
}

void Sequence::MoveTo(float time) {
    if (time >= m_Time) {
        MoveForward(time);
    } else {
        MoveBackward(time);
    }
}

void Sequence::MoveForward(float time) {
    m_Time = time;
    // A callback may kill the sequence, so IsActive is checked before each item.
    for (std::size_t i = 0; i < m_Items.size() && IsActive(); ++i) {
        Item& item = m_Items[i];
        // The list is sorted by start, so no later item is due either.
        if (time < item.start) {
            break;
        }
        if (!item.tween) {
            if (!item.fired) {
                // Marked before the call, so a callback that moves the timeline again does not
                // fire twice.
                item.fired = true;
                Call(item.callback, "Sequence callback");
            }
            continue;
        }
        Tween& tween = *item.tween;
        if (tween.HasDeadTarget() || tween.IsComplete()) {
            continue;
        }
        // A child of 1 s starting at 2 goes to 1, not 1.5, when the timeline jumps to 3.5, and so
        // completes.
        tween.GotoTime(std::min(time - item.start, tween.GetFullDuration()));
    }
}

void Sequence::MoveBackward(float time) {
    m_Time = time;
    // Walks from last to first, so when several tweens drive the same value, the earliest one is
    // applied last and its value stands.
    for (std::size_t i = m_Items.size(); i-- > 0 && IsActive();) {
        Item& item = m_Items[i];
        // Passing back over a callback arms it again without calling it. The second test covers
        // items at 0, which the time can never be below.
        if (time < item.start || (time == 0.0f && item.start == 0.0f)) {
            item.fired = false;
        }
        // A tween that has not started has changed nothing, and moving it here could start it.
        if (!item.tween || !item.tween->IsStarted() || item.tween->HasDeadTarget()) {
            continue;
        }
        Tween& tween = *item.tween;
        const float local = std::clamp(time - item.start, 0.0f, tween.GetFullDuration());
        tween.GotoTime(std::max(local, tween.GetDelay()));
        // A tween now before its end must not count as complete, or MoveForward would skip it.
        tween.m_Completed = local >= tween.GetFullDuration();
    }
}

void Sequence::OnDead() {
    for (Item& item : m_Items) {
        if (item.tween) {
            // Children may be held elsewhere and outlive the sequence, so the raw parent pointer
            // is cleared first.
            item.tween->m_Parent = nullptr;
            item.tween->MarkDead();
        }
    }
}

}  // namespace Engine
