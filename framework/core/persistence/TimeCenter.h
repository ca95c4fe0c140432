#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// The game clock's source: a base instant plus the time elapsed on a monotonic clock since the
// base was set. The base is the device time at start and can be re-based on a server time. It
// needs no counting thread: elapsed time is read from the monotonic clock when asked.
class TimeCenter final : public SceneSingleton<TimeCenter> {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    // Where the wall and the monotonic time come from (the system and steady clocks by default).
    struct ClockSource {
        std::function<TimePoint()> wallNow;
        std::function<Duration()> monotonicNow;
    };

    // The base plus the elapsed time since it was set.
    TimePoint TimeValue();
    // Re-bases on whole seconds since 1970 UTC; 0 does nothing.
    void UpdateTime(std::uint64_t secondsSince1970);
    // Replaces the clocks (tests inject a midnight this way) and re-bases on the new wall time.
    void SetClockSource(ClockSource source);

protected:
    void OnInit() override;

private:
    void Rebase(TimePoint base);

    std::mutex m_Lock;
    ClockSource m_Source;
    TimePoint mOriginalDateTime{};
    Duration m_BaseMonotonic{};
};

}  // namespace KavoFramWork
