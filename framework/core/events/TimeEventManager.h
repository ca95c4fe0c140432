#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/events/IEventData.h"
#include "framework/core/events/LoopTimerArgs.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// Repeating millisecond timers on scaled game time, each dispatching one bus event when its
// period has run out (at most once per frame, the remainder carried over). Registers the
// per-second tick, which it turns into GameResponse::Common::onSecondTick.
class TimeEventManager final : public SceneSingleton<TimeEventManager> {
public:
    static constexpr float kSecondTickPeriod = 1000.0f;

    // Adds a timer a full period from now; a timer of the same event is replaced in its place.
    void RegistLoopTimer(CEventType eventType, float periodMs);
    // Removes the first timer of the event; nothing when there is none.
    void RemoveLoopTimer(CEventType eventType);
    // Dispatches the event once, without data, after the delay in scaled milliseconds.
    void DelayProc(CEventType eventType, int delayMs);

protected:
    void OnInit() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnTickSecond(IEventData* data);
    static Engine::Routine DelayRoutine(CEventType eventType, int delayMs);

    std::vector<LoopTimerArgs> _timerList;
};

}  // namespace KavoFramWork
