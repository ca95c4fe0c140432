#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace PelkoParade::QD {

// A local calendar date and time to the second, as the saved records keep it. Its stored form is
// the invariant text "MM/dd/yyyy HH:mm:ss" on the 24-hour clock; the default value is the
// earliest one, 01/01/0001 00:00:00, which no clock instant reaches.
class DateTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    DateTime() = default;
    // The value of the fields; none when they make no calendar date and time.
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    // The local date and time of the instant (its fraction of a second dropped).
    static DateTime FromTimePoint(TimePoint instant);
    // The value of the invariant text; none for any other text.
    static std::optional<DateTime> Parse(const std::string& text);

    // The instant of the local date and time, clamped to the instants the clock can hold.
    TimePoint ToTimePoint() const;
    // The invariant text.
    std::string ToText() const;
    // Midnight of the same date.
    DateTime Date() const { return DateTime(m_Year, m_Month, m_Day, 0, 0, 0); }
    // Whether both fall on the same calendar date.
    bool IsSameDay(const DateTime& other) const { return Date() == other.Date(); }
    // The whole days from this value's date to the other's (negative when the other is earlier).
    int DaysUntil(const DateTime& other) const;
    // The same date and time moved by whole days.
    DateTime AddDays(int days) const;

    int Year() const { return m_Year; }
    int Month() const { return m_Month; }
    int Day() const { return m_Day; }
    int Hour() const { return m_Hour; }
    int Minute() const { return m_Minute; }
    int Second() const { return m_Second; }

    auto operator<=>(const DateTime&) const = default;

private:
    DateTime(int year, int month, int day, int hour, int minute, int second)
        : m_Year(year), m_Month(month), m_Day(day), m_Hour(hour), m_Minute(minute), m_Second(second) {}

    int m_Year = 1;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;
};

// The stored form. A stored value that is not such a text keeps the field's value, logged, so that
// one bad date costs that field only.
void to_json(nlohmann::json& json, const DateTime& value);
void from_json(const nlohmann::json& json, DateTime& value);
void to_json(nlohmann::ordered_json& json, const DateTime& value);
void from_json(const nlohmann::ordered_json& json, DateTime& value);

}  // namespace PelkoParade::QD
