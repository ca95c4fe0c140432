/*
 * Keeps the clock, loops, callbacks and life of a tween, while subclasses show the value through
 * Startup and Apply. GotoTime is the centre: it waits out the delay, starts the tween once, maps
 * the position to a loop and a time within it, applies that and then reports updates, loops and
 * completion. Kill and Restart work through it as well. Completing and dying are separate states,
 * and MarkDead alone sets the latter.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Seconds within which a tween counts as at its end, for float and double sums that differ a little.
constexpr double kEndTolerance = 1e-6;
}  // namespace

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    m_Ease = ease;
    m_Overshoot = overshootOrAmplitude;
    m_Period = period;
    // EaseProgress prefers a curve, so an earlier one must go for the named ease to take effect.
    m_Curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    m_Curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay and loop count are fixed once started, since GotoTime derives the current loop
    // from them.
    if (!m_Started) {
        m_Delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!m_Started) {
        // Every negative count becomes -1, and 0 becomes 1.
        m_Loops = loops < 0 ? -1 : std::max(1, loops);
        m_LoopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    m_Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    m_TimeScale = scale;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    m_Target = Ref<Object>(target);
    // Remembers that a target was given, so HasDeadTarget can tell a destroyed target from none.
    m_HasTarget = target != nullptr;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    m_OnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    m_OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    m_OnStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    m_OnKill = std::move(callback);
    return *this;
}

float Tween::GetFullDuration() const {
    if (m_Loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    // A delay of 0.5 and 3 loops of 2 s give 6.5.
    return m_Delay + m_Duration * static_cast<float>(m_Loops);
}

void Tween::Kill(bool complete) {
    if (m_Killed) {
        return;
    }
    if (m_Parent != nullptr) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    // Callbacks may drop the last outside reference, so this one holds the tween until the method
    // returns.
    auto keepAlive = shared_from_this();
    if (complete && !m_Completed) {
        if (m_Loops < 0) {
            // An endless tween completes at the end of its current loop.
            m_Loops = m_CompletedLoops + 1;
        }
        // A tween still in its delay is started by this jump, so its start callback runs before
        // the complete callback.
        GotoTime(GetFullDuration());
    }
    MarkDead();
}

void Tween::MarkDead() {
    if (m_Killed) {
        return;
    }
    // Set before the callbacks, so a Kill from inside them returns at once.
    m_Killed = true;
    OnDead();
    Call(m_OnKill, "Tween on kill");
}

void Tween::Restart() {
    if (m_Killed) {
        return;
    }
    if (m_Started) {
        // Shows the start values and clears the loop count and completion. Startup does not run
        // again, so the start value first read is kept.
        GotoTime(m_Delay);
    }
    // Back before the delay, which is waited out again.
    m_Position = 0.0;
    m_Playing = true;
}

float Tween::EaseProgress(float progress) const {
    if (m_Curve) {
        return m_Curve->Evaluate(progress);
    }
    return Easing::Evaluate(m_Ease, progress, m_Overshoot, m_Period);
}

float Tween::LoopProgress(float loopTime, int loopIndex) const {
    // Without a duration the progress is 1, so the tween goes straight to its end value.
    float progress = m_Duration > 0.0f ? std::clamp(loopTime / m_Duration, 0.0f, 1.0f) : 1.0f;
    // With 2 s loops, 0.5 s into loop 1 gives 0.25, reversed to 0.75. An even number of loops thus
    // ends at the start value.
    if (m_LoopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        progress = 1.0f - progress;
    }
    return progress;
}

void Tween::GotoTime(double position) {
    m_Position = std::max(0.0, position);
    if (m_Position < m_Delay && !m_Started) {
        return;
    }
    auto keepAlive = shared_from_this();
    if (!m_Started) {
        m_Started = true;
        Startup();
        Call(m_OnStart, "Tween on start");
    }
    const double local = std::max(0.0, m_Position - m_Delay);
    const bool endless = m_Loops < 0;
    const double total = endless ? 0.0 : static_cast<double>(m_Duration) * m_Loops;
    int loopIndex = 0;
    float loopTime = 0.0f;
    bool done = false;
    if (!endless && local >= total - kEndTolerance) {
        // The end is shown as the last loop at full time; the division below would give the start
        // of a loop beyond it.
        loopIndex = m_Loops - 1;
        loopTime = m_Duration;
        done = true;
    } else if (m_Duration > 0.0f) {
        // With delay 0.5, duration 2 and 3 loops, position 3 gives local 2.5, so loop 1 at 0.5 s.
        loopIndex = static_cast<int>(std::floor(local / m_Duration));
        loopTime = static_cast<float>(local - static_cast<double>(loopIndex) * m_Duration);
    } else {
        // An endless tween without duration would loop without end within one frame.
        done = true;
    }
    if (!done) {
        m_Completed = false;
    }
    Apply(loopTime, loopIndex);
    Call(m_OnUpdate, "Tween on update");
    const int finishedLoops = done ? std::max(1, m_Loops) : loopIndex;
    // After a move back the count drops, so loops played again are reported again.
    if (finishedLoops < m_CompletedLoops) {
        m_CompletedLoops = finishedLoops;
    }
    // One step may cross several loops, and each is reported. The last is left to the complete
    // callback, and a kill from a callback ends the reports.
    while (m_CompletedLoops < finishedLoops && !m_Killed) {
        ++m_CompletedLoops;
        if (!done || m_CompletedLoops < finishedLoops) {
            Call(m_OnStepComplete, "Tween on step complete");
        }
    }
    if (done && !m_Completed && !m_Killed) {
        // Set before the call, so a Kill(true) from the callback does not complete it again.
        m_Completed = true;
        Call(m_OnComplete, "Tween on complete");
    }
}

void Tween::Call(const Callback& callback, const char* what) {
    if (callback) {
        Guard(what, callback);
    }
}

}  // namespace Engine
