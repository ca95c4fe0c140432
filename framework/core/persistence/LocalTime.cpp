/*
 * Converts between UTC instants and local calendar fields, and reads and writes date texts on top
 * of that. Split and Make are the two directions and leave the time zone rules to the C library.
 * Parse goes through Make for local texts but does its own UTC arithmetic when the text names a
 * zone. DateOf, IsSameDate and Format start from Split.
 */
#include "framework/core/persistence/LocalTime.h"

#include <ctime>
#include <regex>

namespace KavoFramWork {

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 7 at width 2 gives "07", while 12 at width 1 stays "12".
    return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

bool IsValid(const LocalTime::Fields& fields) {
    using namespace std::chrono;
    year_month_day date{year(fields.year), month(static_cast<unsigned>(fields.month)),
                        day(static_cast<unsigned>(fields.day))};
    // date.ok() knows month lengths and leap years, so 2020-02-29 passes and 2021-02-29 fails.
    // Second 60 is refused too.
    return fields.month >= 1 && fields.month <= 12 && fields.day >= 1 && date.ok() && fields.hour >= 0 &&
           fields.hour < 24 && fields.minute >= 0 && fields.minute < 60 && fields.second >= 0 &&
           fields.second < 60 && fields.millisecond >= 0 && fields.millisecond < 1000;
}

}  // namespace

LocalTime::Fields LocalTime::Split(TimePoint instant) {
    auto sinceEpoch = duration_cast<milliseconds>(instant.time_since_epoch()).count();
    // Rounds down for instants before 1970 as well. For -1 ms this gives second -1 and millisecond
    // 999; plain division would give second 0 and millisecond -1.
    long long seconds = sinceEpoch >= 0 ? sinceEpoch / 1000 : (sinceEpoch - 999) / 1000;
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The reentrant form fills the caller's own struct instead of a shared static one.
    localtime_r(&time, &local);
    return Fields{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  static_cast<int>(sinceEpoch - seconds * 1000)};
}

std::optional<LocalTime::TimePoint> LocalTime::Make(const Fields& fields) {
    if (!IsValid(fields)) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = fields.year - 1900;
    local.tm_mon = fields.month - 1;
    local.tm_mday = fields.day;
    local.tm_hour = fields.hour;
    local.tm_min = fields.minute;
    local.tm_sec = fields.second;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 would shift
    // summer times.
    local.tm_isdst = -1;
    std::time_t time = std::mktime(&local);
    // std::tm has no milliseconds, so they are added afterwards.
    return std::chrono::system_clock::from_time_t(time) + milliseconds(fields.millisecond);
}

std::optional<LocalTime::TimePoint> LocalTime::Parse(const std::string& text) {
    // The \2 demands the same separator twice, so "2021-03/07" does not match. Seconds need hours
    // and minutes before them, and a fraction needs seconds.
    static const std::regex pattern(
        R"(^\s*(\d{4})([-/])(\d{1,2})\2(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?)?)"
        R"(\s*(Z|[+-]\d{2}:?\d{2})?\s*$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    // Groups that did not take part count as 0, so a date alone means midnight.
    auto number = [&match](std::size_t group) { return match[group].matched ? std::stoi(match[group]) : 0; };
    // Pads, then cuts to milliseconds: ".5" becomes 500 and ".1234567" becomes 123, without
    // rounding.
    std::string fraction = (match[8].str() + "000").substr(0, 3);
    Fields fields{number(1), number(3), number(4), number(5), number(6), number(7), std::stoi(fraction)};
    if (!match[9].matched) {
        return Make(fields);
    }
    // This path does not reach Make, so the fields are checked here before the arithmetic.
    if (!IsValid(fields)) {
        return std::nullopt;
    }
    std::chrono::sys_days days{std::chrono::year{fields.year} / fields.month / fields.day};
    TimePoint utc = days + std::chrono::hours(fields.hour) + std::chrono::minutes(fields.minute) +
                    std::chrono::seconds(fields.second) + milliseconds(fields.millisecond);
    std::string zone = match[9].str();
    // Has to be handled before the offset digits are read, since "Z" has none and std::stoi would
    // throw.
    if (zone == "Z") {
        return utc;
    }
    // Taking the minutes from the end accepts both "+05:30" and "+0530"; each gives 5 * 60 + 30 =
    // 330.
    int offsetMinutes = std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(zone.size() - 2));
    // A zone ahead of UTC is subtracted: 12:00+05:30 is 06:30 UTC, and 12:00-05:30 is 17:30 UTC.
    return utc - std::chrono::minutes(zone[0] == '-' ? -offsetMinutes : offsetMinutes);
}

LocalTime::TimePoint LocalTime::DateOf(TimePoint instant) {
    Fields fields = Split(instant);
    // The time fields left out stay 0, which makes it midnight.
    return *Make(Fields{fields.year, fields.month, fields.day});
}

bool LocalTime::IsSameDate(TimePoint first, TimePoint second) {
    Fields a = Split(first);
    Fields b = Split(second);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string LocalTime::Format(TimePoint instant, const std::string& format) {
    Fields fields = Split(instant);
    struct Token {
        const char* text;
        int value;
        std::size_t width;
    };
    // Longer names must stand before their one-letter forms, because the first match wins. With
    // "M" ahead of "MM", March would come out as "33" instead of "03".
    const Token tokens[] = {
        {"yyyy", fields.year, 4}, {"fff", fields.millisecond, 3}, {"MM", fields.month, 2},
        {"dd", fields.day, 2},    {"HH", fields.hour, 2},         {"mm", fields.minute, 2},
        {"ss", fields.second, 2}, {"M", fields.month, 1},         {"d", fields.day, 1},
        {"H", fields.hour, 1},    {"m", fields.minute, 1},        {"s", fields.second, 1}};
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        bool matched = false;
        for (const Token& token : tokens) {
            std::string_view name(token.text);
            if (format.compare(i, name.size(), name) == 0) {
                text += Padded(token.value, token.width);
                i += name.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            // Characters that start no token are copied, so "H:mm" at 09:05 gives "9:05".
            text += format[i++];
        }
    }
    return text;
}

}  // namespace KavoFramWork
