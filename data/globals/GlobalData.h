#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "data/picture/DateTime.h"

namespace PelkoParade::QD {

// The user's values and counters kept in the preference store, and the run-time flags of the
// data layer. Dates are stored as "year-month-day" texts without leading zeros (2025-3-7), the
// daily red-point date in the invariant date-time text. Main thread only.
class GlobalData {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Launches today ("_AppLaunchDailyCount"); the first launch of the day has the count 1.
    static int AppLaunchDailyCount();
    static void SetAppLaunchDailyCount(int count);
    static bool IsDailyFirstEnter() { return AppLaunchDailyCount() == 1; }
    // Days with at least one launch ("active_day_count").
    static int ActiveDayCount();
    static void SetActiveDayCount(int count);
    // The developer console's day shift ("active_date_count").
    static int ActiveDateCount();
    static void SetActiveDateCount(int count);
    // Days since the register date, counting both ends ("retention_day_count").
    static int RetentionDayCount();
    static void SetRetentionDayCount(int count);
    // The user's random group ("__LocalGroupId"), -1 before one is drawn; setting -1 is ignored.
    static int UserGroupId();
    static void SetUserGroupId(int id);
    // The last login, and the last login before today's first launch ("last_login_time",
    // "last_login_time_cache"); the game clock's time when none or no valid date is stored.
    static TimePoint LastLoginDateTime();
    static void SetLastLoginDateTime(TimePoint time);
    static TimePoint LastLoginDateTimeCache();
    static void SetLastLoginDateTimeCache(TimePoint time);
    // The day the daily red point was last shown ("__LastShowDailyRedPointDate"); the earliest
    // date when none is stored.
    static DateTime LastShowDailyRedPointDate();
    static void SetLastShowDailyRedPointDate(const DateTime& date);
    // Set when a puzzle is completed ("__UserHaveSawNewPlayerGuide").
    static bool UserHaveSawNewPlayerGuide();
    static void SetUserHaveSawNewPlayerGuide(bool seen);
    // The installed app version.
    static std::string InstallGameVersion();

    // The register date: from the cache, the stored text, or an older stored tick count (then
    // rewritten as text); the game clock's time and false when none can be read.
    static bool TryGetRegisterDateTime(TimePoint& date);
    // Stores the register date as text; the cache is left as it is.
    static void SetRegisterDateTime(TimePoint date);
    // "2025-3-7" of the local date.
    static std::string ParseDateTimeToString(TimePoint date);
    // The local midnight of a "year-month-day" text; the default for any other text, logged
    // when its numbers make no date.
    static TimePoint ParseStringToDateTime(const std::string& text, TimePoint defaultDate);

    // Whether the daily red point may show; a change raises the screens' event.
    static bool CanShowDailyRedPoint() { return m_canShowDailyRedPoint; }
    static void SetCanShowDailyRedPoint(bool canShow);
    // Forgets the register-date cache and the run-time flags (a new run, in tests).
    static void ResetRunState();

    // False while the app is paused; the framework sets it on pause and resume.
    static inline bool isInApp = true;
    // Whether this launch was the first ever.
    static inline bool isNewUser = false;
    // Whether this launch's day follows the previous login day.
    static inline bool isSerialLogin = false;
    // Set when the data manager has loaded every proxy.
    static inline bool dataInitFinished = false;
    // Cleared on a new day by the props proxy.
    static inline bool HaveExitDailyTask = false;

private:
    static TimePoint Now();
    static std::optional<TimePoint> FromTicks(long long ticks);

    static inline bool m_canShowDailyRedPoint = false;
    static inline bool m_isRegisterDateTimeValid = false;
    static inline TimePoint m_registerDateTime{};
};

}  // namespace PelkoParade::QD
