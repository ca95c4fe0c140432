/*
 * Converts local calendar values between checked fields, the fixed date text, clock instants and
 * JSON. Parse ends in Make, so both apply the same range checks and return none for bad input;
 * FromTimePoint and AddDays use the private constructor directly, without those checks. Day
 * arithmetic runs on plain calendar days, so daylight-saving shifts cannot change a count. The
 * JSON overloads for both nlohmann types share ToText and the Read template.
 */
#include "data/picture/DateTime.h"

#include <charconv>

#include "engine/log/Log.h"
#include "framework/core/persistence/LocalTime.h"

namespace PelkoParade::QD {

namespace {

using KavoFramWork::LocalTime;

// The years whose instants the system clock holds with room to spare.
constexpr int kFirstClockYear = 1700;
// Where the system clock counts 64-bit nanoseconds it spans roughly 1677 to 2262, so years within
// these bounds convert without overflow.
constexpr int kLastClockYear = 2200;

// Treats the date as a plain day number, ignoring time of day and time zone.
std::chrono::sys_days DaysOf(const DateTime& value) {
    using namespace std::chrono;
    return sys_days{year{value.Year()} / month{static_cast<unsigned>(value.Month())} /
                    day{static_cast<unsigned>(value.Day())}};
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // The width test also keeps the unsigned subtraction from wrapping: 7 at width 2 gives "07",
    // while 2024 at width 2 stays "2024".
    return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

// The number of the digits at text[at .. at + width), or -1 when they are not all digits.
int Digits(const std::string& text, std::size_t at, std::size_t width) {
    int value = 0;
    const char* first = text.data() + at;
    auto [end, error] = std::from_chars(first, first + width, value);
    // The whole width must be consumed, so "1a" fails. The sign test matters for "-0", which would
    // otherwise parse as a valid 0. The caller must ensure that at + width lies inside the text.
    return error == std::errc() && end == first + width && *first != '-' && *first != '+' ? value : -1;
}

template <class Json>
void Read(const Json& json, DateTime& value) {
    // A value that is not a string skips Parse, because get<std::string>() would throw on it.
    std::optional<DateTime> parsed =
        json.is_string() ? DateTime::Parse(json.template get<std::string>()) : std::nullopt;
    if (!parsed) {
        Engine::Log::Warning("DateTime: the stored date " + json.dump() + " is not a date; the field keeps " +
                             value.ToText());
        return;
    }
    value = *parsed;
}

}  // namespace

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // These ranges are tested before the chrono types are built, because those hold only small
    // unsigned numbers and an oversized month or day could turn into a valid one.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    // The ok() test catches days the month lacks: 29 February 2023 fails, 29 February 2024 passes.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTimePoint(TimePoint instant) {
    LocalTime::Fields fields = LocalTime::Split(instant);
    return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
}

// The length test comes first, so the character positions used afterwards all lie inside the text.
std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // The text puts the month first but Make takes the year first, hence the offsets: "03/09/2024
    // 18:05:00" gives 2024, 3, 9, 18, 5, 0.
    int parts[] = {Digits(text, 6, 4),  Digits(text, 0, 2),  Digits(text, 3, 2),
                   Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    for (int part : parts) {
        if (part < 0) {
            return std::nullopt;
        }
    }
    return Make(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

DateTime::TimePoint DateTime::ToTimePoint() const {
    // The default value, year 1, becomes TimePoint::min() and so still sorts before later
    // instants.
    if (m_Year < kFirstClockYear) {
        return TimePoint::min();
    }
    if (m_Year > kLastClockYear) {
        return TimePoint::max();
    }
    return *LocalTime::Make({m_Year, m_Month, m_Day, m_Hour, m_Minute, m_Second, 0});
}

std::string DateTime::ToText() const {
    // The padding gives four-digit years the 19 characters that Parse requires.
    return Padded(m_Month, 2) + "/" + Padded(m_Day, 2) + "/" + Padded(m_Year, 4) + " " + Padded(m_Hour, 2) +
           ":" + Padded(m_Minute, 2) + ":" + Padded(m_Second, 2);
}

int DateTime::DaysUntil(const DateTime& other) const {
    // The time of day does not count: from 23:59 on 1 March to 00:00 on 2 March is 1 day.
    return static_cast<int>((DaysOf(other) - DaysOf(*this)).count());
}

DateTime DateTime::AddDays(int days) const {
    // Going through a day count carries over month and year ends: 30 January 2024 plus 3 days is 2
    // February. The time of day is kept.
    std::chrono::year_month_day date{DaysOf(*this) + std::chrono::days{days}};
    return DateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())), m_Hour, m_Minute, m_Second);
}

void to_json(nlohmann::json& json, const DateTime& value) {
    json = value.ToText();
}

void from_json(const nlohmann::json& json, DateTime& value) {
    Read(json, value);
}

void to_json(nlohmann::ordered_json& json, const DateTime& value) {
    json = value.ToText();
}

void from_json(const nlohmann::ordered_json& json, DateTime& value) {
    Read(json, value);
}

}  // namespace PelkoParade::QD
