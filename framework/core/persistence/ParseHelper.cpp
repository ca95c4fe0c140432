/*
 * Converts texts to numbers, flags, dates, JSON trees and bytes, and back, answering input that
 * does not parse with the caller's default or an empty optional. The number methods share
 * ParseNumber, which takes its type from the default value, and the two readers of dash-separated
 * dates share ParseParts. Calendar work goes through LocalTime, while timestamps are plain
 * differences from BeginingDt. Nothing is kept between calls.
 */
#include "framework/core/persistence/ParseHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/log/Log.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/TrellTools.h"

namespace KavoFramWork {

namespace {

// The result is a view into the caller's characters, so they must outlive it. The casts matter
// because std::isspace is undefined for negative values, which non-ASCII bytes have where char is
// signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Takes a number only when it fills the whole trimmed text: " 12 " gives 12, while "12a", "1 2",
// blank text and a value outside the range of T give the default. A negative text fails for an
// unsigned T.
template <class T>
T ParseNumber(const std::optional<std::string>& text, T defaultValue) {
    if (!text) {
        return defaultValue;
    }
    std::string_view trimmed = Trim(*text);
    // std::from_chars accepts no leading plus sign, so it is dropped first and "+7" reads as 7.
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.remove_prefix(1);
    }
    T value{};
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // For "12a" from_chars reports success with 12 and stops at the letter; comparing end with the
    // end of the text is what rejects it.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return defaultValue;
    }
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one empty part keeps empty pieces: "2021--7" gives "2021", "" and "7", and an
    // empty text gives a single empty part.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Reads year, month, day, hour, minute and second in that order. The count must not exceed 6, the
// size of the numbers array; parts beyond the count stay 0, so "2021-3-7" with a count of 3 means
// midnight.
LocalTime::TimePoint ParseParts(const std::string& text, std::size_t count, const char* what,
                                LocalTime::TimePoint defaultValue) {
    std::vector<std::string> parts = Split(text, '-');
    // A wrong number of parts returns the default without a log line; a leading minus adds an
    // empty part, so "-5-3-7" has four and fails a count of 3.
    if (text.empty() || parts.size() != count) {
        return defaultValue;
    }
    int numbers[6] = {};
    for (std::size_t i = 0; i < count; ++i) {
        // A part that is no number counts as 0; judging the combined fields is left to
        // LocalTime::Make.
        numbers[i] = ParseNumber<int>(parts[i], 0);
    }
    LocalTime::Fields fields{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], 0};
    if (std::optional<LocalTime::TimePoint> made = LocalTime::Make(fields)) {
        return *made;
    }
    Engine::Log::Error(std::string(what) + " => 无法解析, str = " + text + ", error = not a valid date");
    return defaultValue;
}

}  // namespace

bool ParseHelper::TryParseBool(const std::optional<std::string>& text, bool defaultValue) {
    if (!text) {
        return defaultValue;
    }
    // Works on a trimmed copy in lower case, so " TRUE " matches; other words, including "1" and
    // "yes", give the default.
    std::string lower(Trim(*text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true" ? true : lower == "false" ? false : defaultValue;
}

// The type of defaultValue sets the accepted range: "3000000000" gives the default here but is
// read by TryParseLong.
std::int32_t ParseHelper::TryParseInt(const std::optional<std::string>& text, std::int32_t defaultValue) {
    return ParseNumber(text, defaultValue);
}

std::int64_t ParseHelper::TryParseLong(const std::optional<std::string>& text, std::int64_t defaultValue) {
    return ParseNumber(text, defaultValue);
}

std::uint64_t ParseHelper::TryParseUlong(const std::optional<std::string>& text, std::uint64_t defaultValue) {
    return ParseNumber(text, defaultValue);
}

float ParseHelper::TryParseFloat(const std::optional<std::string>& text, float defaultValue) {
    return ParseNumber(text, defaultValue);
}

double ParseHelper::TryParseDouble(const std::optional<std::string>& text, double defaultValue) {
    return ParseNumber(text, defaultValue);
}

ParseHelper::TimePoint ParseHelper::TryParseDateTime(const std::optional<std::string>& text,
                                                     TimePoint defaultValue) {
    if (!text) {
        return defaultValue;
    }
    return LocalTime::Parse(*text).value_or(defaultValue);
}

std::optional<JsonData> ParseHelper::TryParseStringToJsonData(const std::string& text) {
    if (!TrellTools::IsValidJsonString(text)) {
        return std::nullopt;
    }
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and must be tested for before use.
    JsonData json = JsonData::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Engine::Log::Info("ParseHelper => TryParseToJsonData failed, msg = malformed JSON");
        return std::nullopt;
    }
    return json;
}

std::string ParseHelper::TryParseJsonDataToString(const JsonData& json) {
    return JsonHelper::Dump(json);
}

std::optional<std::string> ParseHelper::ParseBytesToString(const Bytes& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return ToText(bytes);
}

Bytes ParseHelper::StringToBytesUtf8(const std::string& text) {
    return ToBytes(text);
}

Bytes ParseHelper::IntToBytes(std::int32_t value) {
    // Shifting the unsigned form makes the result independent of the sign and of the machine's
    // byte order: 258 gives 2, 1, 0, 0 and -1 gives four bytes of 255.
    auto bits = static_cast<std::uint32_t>(value);
    return Bytes{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                 static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::string ParseHelper::ParseDicToUrlStr(const Params& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty()) {
            text += '&';
        }
        // Each item adds at least "=", so the emptiness test above puts "&" between all items: a=1
        // and a b without a value give "a=1&b=".
        text += key + "=" + value.value_or("");
    }
    return text;
}

std::string ParseHelper::ParseListToString(const std::vector<std::string>& list,
                                           const std::string& connectSymbol) {
    std::string text;
    for (const std::string& item : list) {
        // The test looks at the text so far, not at the position: "", "a", "", "b" joined with ","
        // give "a,,b", since leading empty items leave no trace.
        if (!text.empty() && !connectSymbol.empty()) {
            text += connectSymbol;
        }
        text += item;
    }
    return text;
}

std::string ParseHelper::GetDateTimeString(TimePoint date, const std::string& format) {
    return LocalTime::Format(date, format);
}

std::string ParseHelper::ParseDateTimeToString(TimePoint dateTime) {
    return LocalTime::Format(dateTime, "yyyy-M-d");
}

ParseHelper::TimePoint ParseHelper::ParseStringToDateTime(const std::string& text, TimePoint defaultValue) {
    return ParseParts(text, 3, "ParseStringToDateTime", defaultValue);
}

// Fractions of a second are not written, so reading the text back with ParseStringToLongDateTime
// gives a whole second.
std::string ParseHelper::ParseLongDateTimeToString(TimePoint dateTime) {
    return LocalTime::Format(dateTime, "yyyy-M-d-H-m-s");
}

ParseHelper::TimePoint ParseHelper::ParseStringToLongDateTime(const std::string& text,
                                                              TimePoint defaultValue) {
    return ParseParts(text, 6, "ParseStringToLongDateTime", defaultValue);
}

// The cast truncates toward zero, so 1.5 milliseconds before BeginingDt gives -1.
std::int64_t ParseHelper::DateTime2Timestamp(TimePoint dateTime) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(dateTime - BeginingDt).count();
}

std::int64_t ParseHelper::DateTimeToLong(TimePoint dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - BeginingDt).count();
}

}  // namespace KavoFramWork
