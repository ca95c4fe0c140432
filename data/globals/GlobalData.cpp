/*
 * Keeps the player's launch, activity, login and registration records in the preferences, saving
 * at once after a write, beside a few flags that live only in memory. Login and registration dates
 * are read as three dash-separated numbers, and a text that does not parse gives the caller's
 * fallback. The registration date may also be stored as an older tick count, which FromTicks
 * converts; it is then written back as text and cached until ResetRunState.
 */
#include "data/globals/GlobalData.h"

#include <charconv>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/GameVersion.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/persistence/TimeCenter.h"

namespace PelkoParade::QD {

namespace {

using KavoFramWork::GamePrefs;

// These keys are the stored format: under a renamed key the old value is no longer found and the
// default is read.
constexpr const char* kAppLaunchDailyCount = "_AppLaunchDailyCount";
constexpr const char* kActiveDayCount = "active_day_count";
constexpr const char* kActiveDateCount = "active_date_count";
constexpr const char* kRetentionDayCount = "retention_day_count";
constexpr const char* kUserGroupId = "__LocalGroupId";
constexpr const char* kRegisterDate = "user_register_date";
constexpr const char* kRegisterDateNewType = "user_register_date_newType";
constexpr const char* kLastLoginTime = "last_login_time";
constexpr const char* kLastLoginTimeCache = "last_login_time_cache";
constexpr const char* kLastShowDailyRedPointDate = "__LastShowDailyRedPointDate";
constexpr const char* kUserHaveSawNewPlayerGuide = "__UserHaveSawNewPlayerGuide";

// .NET ticks: 100 ns steps from 0001-01-01 00:00 local time; the largest is 9999-12-31 23:59:59.9999999.
constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kMaxTicks = 3'155'378'975'999'999'999;

std::vector<std::string> SplitDash(const std::string& text) {
    // Starts with one empty part, so n dashes give n + 1 parts: "2024-3-5" gives three, an empty
    // text one.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '-') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Whether the whole text is a signed 64-bit integer.
bool IsWholeNumber(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit: "12a" reads 12 but stops short of
    // the end and is refused, as is a number too large for 64 bits.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

void SetInt(const char* key, int value) {
    GamePrefs::SetInt(key, value);
    GamePrefs::Save();
}

}  // namespace

int GlobalData::AppLaunchDailyCount() {
    return GamePrefs::GetInt(kAppLaunchDailyCount, 0);
}

void GlobalData::SetAppLaunchDailyCount(int count) {
    SetInt(kAppLaunchDailyCount, count);
}

int GlobalData::ActiveDayCount() {
    return GamePrefs::GetInt(kActiveDayCount, 0);
}

void GlobalData::SetActiveDayCount(int count) {
    SetInt(kActiveDayCount, count);
}

int GlobalData::ActiveDateCount() {
    return GamePrefs::GetInt(kActiveDateCount, 0);
}

void GlobalData::SetActiveDateCount(int count) {
    SetInt(kActiveDateCount, count);
}

int GlobalData::RetentionDayCount() {
    return GamePrefs::GetInt(kRetentionDayCount, 0);
}

void GlobalData::SetRetentionDayCount(int count) {
    SetInt(kRetentionDayCount, count);
}

int GlobalData::UserGroupId() {
    return GamePrefs::GetInt(kUserGroupId, -1);
}

void GlobalData::SetUserGroupId(int id) {
    // -1 is what UserGroupId answers when nothing is stored, so it is never written over a known
    // id.
    if (id != -1) {
        SetInt(kUserGroupId, id);
    }
}

GlobalData::TimePoint GlobalData::LastLoginDateTime() {
    // With nothing stored, or a text that is no date, the last login reads as the current time.
    return ParseStringToDateTime(GamePrefs::GetString(kLastLoginTime), Now());
}

void GlobalData::SetLastLoginDateTime(TimePoint time) {
    GamePrefs::SetString(kLastLoginTime, ParseDateTimeToString(time));
    GamePrefs::Save();
}

GlobalData::TimePoint GlobalData::LastLoginDateTimeCache() {
    return ParseStringToDateTime(GamePrefs::GetString(kLastLoginTimeCache), Now());
}

void GlobalData::SetLastLoginDateTimeCache(TimePoint time) {
    GamePrefs::SetString(kLastLoginTimeCache, ParseDateTimeToString(time));
    GamePrefs::Save();
}

DateTime GlobalData::LastShowDailyRedPointDate() {
    // A missing or unreadable date falls back to the default DateTime, the day FromTicks counts
    // from, not to the current time.
    return DateTime::Parse(GamePrefs::GetString(kLastShowDailyRedPointDate)).value_or(DateTime());
}

void GlobalData::SetLastShowDailyRedPointDate(const DateTime& date) {
    GamePrefs::SetString(kLastShowDailyRedPointDate, date.ToText());
    GamePrefs::Save();
}

bool GlobalData::UserHaveSawNewPlayerGuide() {
    return GamePrefs::GetBool(kUserHaveSawNewPlayerGuide, false);
}

void GlobalData::SetUserHaveSawNewPlayerGuide(bool seen) {
    GamePrefs::SetBool(kUserHaveSawNewPlayerGuide, seen);
    GamePrefs::Save();
}

std::string GlobalData::InstallGameVersion() {
    return KavoFramWork::GameVersion::InstallGameVersion();
}

// Tries the cached value, then the text form or the older tick count, as the new-type flag says.
// On failure it hands out the current time with false and caches nothing, so the next call reads
// the preferences again.
bool GlobalData::TryGetRegisterDateTime(TimePoint& date) {
    if (m_isRegisterDateTimeValid) {
        date = m_registerDateTime;
        return true;
    }
    std::string text = GamePrefs::GetString(kRegisterDate);
    if (GamePrefs::GetBool(kRegisterDateNewType, false)) {
        // min() marks a failed parse; ParseStringToDateTime does not return it for a date it
        // accepts.
        TimePoint none = TimePoint::min();
        TimePoint parsed = ParseStringToDateTime(text, none);
        if (parsed != none) {
            m_isRegisterDateTimeValid = true;
            m_registerDateTime = date = parsed;
            return true;
        }
        Engine::Log::Error("TryGetRegisterDateTime 新的解析方式获取失败, str = " + text);
    } else if (long long ticks = 0; IsWholeNumber(text, ticks)) {
        if (std::optional<TimePoint> old = FromTicks(ticks)) {
            m_isRegisterDateTimeValid = true;
            m_registerDateTime = date = *old;
            // Rewrites the tick count as text and sets the new-type flag, so a later run takes the
            // branch above.
            SetRegisterDateTime(*old);
            return true;
        }
        Engine::Log::Error("TryGetRegisterDateTime 旧的解析方式获取失败, ticks = " + text +
                           ", error = the tick count names no date");
    }
    date = Now();
    return false;
}

void GlobalData::SetRegisterDateTime(TimePoint date) {
    GamePrefs::SetString(kRegisterDate, ParseDateTimeToString(date));
    GamePrefs::SetBool(kRegisterDateNewType, true);
    GamePrefs::Save();
}

std::string GlobalData::ParseDateTimeToString(TimePoint date) {
    return KavoFramWork::ParseHelper::ParseDateTimeToString(date);
}

GlobalData::TimePoint GlobalData::ParseStringToDateTime(const std::string& text, TimePoint defaultDate) {
    std::vector<std::string> parts = SplitDash(text);
    if (text.empty() || parts.size() != 3) {
        return defaultDate;
    }
    int numbers[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        // A part that is no number becomes 0, so "2024-x-5" turns into month 0, which names no
        // date and ends in the default.
        numbers[i] = KavoFramWork::ParseHelper::TryParseInt(parts[i], 0);
    }
    std::optional<DateTime> made = DateTime::Make(numbers[0], numbers[1], numbers[2]);
    TimePoint instant = made ? made->ToTimePoint() : TimePoint::min();
    // Both ends of TimePoint count as no date; min() also stands for a refused Make.
    if (instant == TimePoint::min() || instant == TimePoint::max()) {
        Engine::Log::Error("ParseStringToDateTime => 无法解析, str = " + text + ", error = not a valid date");
        return defaultDate;
    }
    return instant;
}

void GlobalData::SetCanShowDailyRedPoint(bool canShow) {
    if (m_canShowDailyRedPoint == canShow) {
        return;
    }
    // Stored before the event, so a listener that reads the flag gets the new value, and one that
    // sets the same value again causes no second event.
    m_canShowDailyRedPoint = canShow;
    auto& changed = KestinGame::UIBridge::onShowDailyRedPointStatusChanged;
    if (changed.HasSubscribers()) {
        auto args = std::make_shared<KestinGame::ShowDailyRedPointStatusChangedArgs>();
        args->canShowRedPoint = canShow;
        changed.Invoke(args);
    }
}

// The preferences stay as they are. The red-point flag is cleared without its event, and dropping
// the cached registration date makes the next TryGetRegisterDateTime read the stored one.
void GlobalData::ResetRunState() {
    isInApp = true;
    isNewUser = false;
    isSerialLogin = false;
    dataInitFinished = false;
    HaveExitDailyTask = false;
    m_canShowDailyRedPoint = false;
    m_isRegisterDateTimeValid = false;
    m_registerDateTime = {};
}

GlobalData::TimePoint GlobalData::Now() {
    return KavoFramWork::TimeCenter::Instance()->TimeValue();
}

std::optional<GlobalData::TimePoint> GlobalData::FromTicks(long long ticks) {
    if (ticks < 0 || ticks > kMaxTicks) {
        return std::nullopt;
    }
    long long seconds = ticks / kTicksPerSecond;
    // The range check above keeps the day count at 3,652,058 or less, so it fits an int.
    DateTime date = DateTime().AddDays(static_cast<int>(seconds / 86400));
    long long rest = seconds % 86400;
    // The seconds left in the day split into a clock time: 3725 gives 1 hour, 62 % 60 = 2 minutes
    // and 5 seconds. Fractions of a second were dropped by the division above.
    std::optional<DateTime> local =
        DateTime::Make(date.Year(), date.Month(), date.Day(), static_cast<int>(rest / 3600),
                       static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    TimePoint instant = local ? local->ToTimePoint() : TimePoint::min();
    if (instant == TimePoint::min() || instant == TimePoint::max()) {
        return std::nullopt;
    }
    return instant;
}

}  // namespace PelkoParade::QD
