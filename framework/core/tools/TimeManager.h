#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// The app's current time, refreshed from TimeCenter once a second of game time; raises the
// day-change events once per new local date. Main thread only.
class TimeManager final : public SceneSingleton<TimeManager> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The current time as last refreshed.
    TimePoint GetTime() const { return m_curTime; }
    // Local midnight of the current time.
    TimePoint GetDate() const;
    // Whether a server time has been handed over in this run.
    bool IsNetTime() const { return m_IsNetTime; }
    // Re-bases the clock (0 leaves it); the first call of the run raises the net-time events.
    void UpdateTime(std::uint64_t secondsSince1970);
    // Restarts the once-a-second check after refreshing the current time.
    void StartTimeChecker();
    // Stops the once-a-second check.
    void StopTimeChecker();
    // Adds to the stored active-date counter and returns the refreshed current time.
    TimePoint AddDateCount(int count);
    // Whether a day change was already seen on the instant's local date.
    bool IsExistDate(TimePoint time) const;

protected:
    void OnInit() override;

private:
    void DetermineTime();
    Engine::Routine CheckRoutine();
    void EnterTomorrow();

    TimePoint m_curTime{};
    bool m_IsNetTime = false;
    std::vector<TimePoint> m_dateList;
    Engine::RoutineHandle m_routine_check;
};

}  // namespace KavoFramWork
