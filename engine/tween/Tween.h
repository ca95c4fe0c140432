#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace Engine {

class Sequence;
class TweenManager;

// How a tween with several loops goes round.
enum class LoopType { Restart, Yoyo, Incremental };

// One animation over time: a value tween, a path or a sequence. The tween manager advances
// tweens once per frame after the late updates; a tween that completes or is killed is dead
// and its handles read null. Setters return the tween so that calls chain.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease, float overshootOrAmplitude = -1.0f, float period = -1.0f);
    // Eases by a curve over the progress 0..1 instead of a named ease.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // Loops: -1 repeats for ever; Incremental adds the change again on every loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens run on the frame's unscaled time, so a time scale of 0 does not hold them.
    Tween& SetUnscaledTime(bool unscaled = true);
    // Multiplies this tween's frame time.
    Tween& SetTimeScale(float scale);
    // The engine object the tween animates: kill by target finds it, and a tween whose target is
    // destroyed stops silently.
    Tween& SetTarget(Object* target);
    Tween& SetId(std::string id);
    // Once, when the delay is over and the tween begins.
    Tween& OnStart(Callback callback);
    // After every step that changed the value.
    Tween& OnUpdate(Callback callback);
    // After each loop but the last.
    Tween& OnStepComplete(Callback callback);
    // Once, when the last loop ends (also when completed by a kill).
    Tween& OnComplete(Callback callback);
    // When the tween dies, by completing or by a kill.
    Tween& OnKill(Callback callback);

    // Stops the tween; when complete is true it first jumps to its end and calls on complete.
    void Kill(bool complete = false);
    // Jumps to the end, calls on complete and dies.
    void Complete() { Kill(true); }
    // Holds the tween where it is.
    void Pause() { m_Playing = false; }
    // Lets a paused tween go on.
    void Play() { m_Playing = true; }
    // Pauses a playing tween, plays a paused one.
    void TogglePause() { m_Playing = !m_Playing; }
    // Goes back to the start (the start values) and plays again.
    void Restart();

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && m_Playing; }
    bool IsComplete() const { return m_Completed; }
    bool IsStarted() const { return m_Started; }
    bool IsUnscaled() const { return m_Unscaled; }
    bool IsNested() const { return m_Parent != nullptr; }
    bool HasDeadTarget() const { return m_HasTarget && !m_Target; }
    Object* GetTarget() const { return m_Target.Get(); }
    const std::string& GetId() const { return m_Id; }
    float GetDelay() const { return m_Delay; }
    // Seconds of one loop.
    float GetDuration() const { return m_Duration; }
    int GetLoops() const { return m_Loops; }
    float GetTimeScale() const { return m_TimeScale; }
    // Delay plus all loops; infinity for endless loops.
    float GetFullDuration() const;
    // Seconds since the tween began, delay included.
    float GetElapsed() const { return static_cast<float>(m_Position); }
    int GetCompletedLoops() const { return m_CompletedLoops; }

protected:
    Tween() = default;

    // Called once when the delay is over: value tweens read their start here.
    virtual void Startup() {}
    // Shows the tween at a time within one loop.
    virtual void Apply(float loopTime, int loopIndex) = 0;
    // The tween died (completed or killed).
    virtual void OnDead() {}
    // The eased progress 0..1 (unclamped for overshooting eases) at a progress.
    float EaseProgress(float progress) const;
    // The progress 0..1 within a loop, reversed on the way back of a yoyo.
    float LoopProgress(float loopTime, int loopIndex) const;
    void SetDuration(float seconds) { m_Duration = seconds; }
    LoopType GetLoopType() const { return m_LoopType; }
    Ease GetEase() const { return m_Ease; }
    // Runs a callback; a failure is logged and goes no further.
    static void Call(const Callback& callback, const char* what);

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to a time measured from the tween's beginning (delay included).
    // Time is kept in double so that many small frame steps add up exactly enough.
    void GotoTime(double position);
    void Advance(float seconds) { GotoTime(m_Position + seconds); }
    void MarkDead();

    Ease m_Ease = Ease::Unset;
    float m_Overshoot = -1.0f;
    float m_Period = -1.0f;
    std::optional<AnimationCurve> m_Curve;
    float m_Delay = 0.0f;
    float m_Duration = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_Unscaled = false;
    float m_TimeScale = 1.0f;
    Ref<Object> m_Target;
    bool m_HasTarget = false;
    std::string m_Id;
    Callback m_OnStart;
    Callback m_OnUpdate;
    Callback m_OnStepComplete;
    Callback m_OnComplete;
    Callback m_OnKill;

    Sequence* m_Parent = nullptr;
    double m_Position = 0.0;
    int m_CompletedLoops = 0;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_Completed = false;
    bool m_Killed = false;
};

}  // namespace Engine
