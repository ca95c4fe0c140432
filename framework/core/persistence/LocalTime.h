#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace KavoFramWork {

// Instants of the game are system-clock (UTC) time points; this shows them in the device's
// local time zone: calendar fields, local midnight, and date texts.
class LocalTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    // The local calendar fields of the instant.
    static Fields Split(TimePoint instant);
    // The instant of a local date and time; none when the fields make no valid date or time.
    static std::optional<TimePoint> Make(const Fields& fields);
    // Local midnight of the instant's local date.
    static TimePoint DateOf(TimePoint instant);
    // Whether both instants fall on the same local date.
    static bool IsSameDate(TimePoint first, TimePoint second);
    // The instant of a date text "yyyy-MM-dd" or "yyyy/MM/dd" (month and day may have one
    // digit), optionally followed by " " or "T" and "HH:mm", ":ss", ".fffffff", and "Z" or an
    // offset "+hh:mm"; local time without "Z" or an offset. None for any other text or no date.
    static std::optional<TimePoint> Parse(const std::string& text);
    // The instant written with a custom format: yyyy, MM/M, dd/d, HH/H, mm/m, ss/s, fff; other
    // characters are copied ("yyyyMMdd" gives 20210307).
    static std::string Format(TimePoint instant, const std::string& format);
};

}  // namespace KavoFramWork
