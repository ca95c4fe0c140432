#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/persistence/JsonHelper.h"

namespace KavoFramWork {

// Parse with defaults, JSON trees, byte texts, query texts, list joining and date texts.
// Stateless; any thread.
class ParseHelper {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Query parameters in their order; a missing value is written as nothing.
    using Params = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // "true"/"false" in any case, surrounding white space allowed; else the default.
    static bool TryParseBool(const std::optional<std::string>& text, bool defaultValue);
    // A whole number (surrounding white space allowed); else the default.
    static std::int32_t TryParseInt(const std::optional<std::string>& text, std::int32_t defaultValue);
    static std::int64_t TryParseLong(const std::optional<std::string>& text, std::int64_t defaultValue);
    static std::uint64_t TryParseUlong(const std::optional<std::string>& text, std::uint64_t defaultValue);
    // A decimal with a point (surrounding white space allowed); else the default.
    static float TryParseFloat(const std::optional<std::string>& text, float defaultValue);
    static double TryParseDouble(const std::optional<std::string>& text, double defaultValue);
    // A date and time as LocalTime::Parse reads it; else the default.
    static TimePoint TryParseDateTime(const std::optional<std::string>& text, TimePoint defaultValue);

    // The tree of a JSON object or array text; none when the text fails the JSON test.
    static std::optional<JsonData> TryParseStringToJsonData(const std::string& text);
    // The compact text of a tree.
    static std::string TryParseJsonDataToString(const JsonData& json);
    // The bytes as UTF-8 text; none for no bytes.
    static std::optional<std::string> ParseBytesToString(const Bytes& bytes);
    // The UTF-8 bytes of the text, without a byte-order mark.
    static Bytes StringToBytesUtf8(const std::string& text);
    // The four bytes of the value, least significant first.
    static Bytes IntToBytes(std::int32_t value);
    // JsonHelper::ToJson of the object.
    template <class T>
    static std::string ClassToString(const T& object) {
        return JsonHelper::ToJson(object);
    }
    // "key=value" items joined by "&", unescaped; the empty text for no parameters.
    static std::string ParseDicToUrlStr(const Params& params);
    // The items joined, with no separator before the first non-empty text.
    static std::string ParseListToString(const std::vector<std::string>& list,
                                         const std::string& connectSymbol);

    // The local date written with a custom format (LocalTime::Format).
    static std::string GetDateTimeString(TimePoint date, const std::string& format);
    // "2021-3-7": local year, month and day without leading zeros.
    static std::string ParseDateTimeToString(TimePoint dateTime);
    // Local midnight of a "year-month-day" text; the default for another shape, and (logged)
    // for numbers that make no date.
    static TimePoint ParseStringToDateTime(const std::string& text, TimePoint defaultValue);
    // "2021-3-7-9-5-0": local year, month, day, hour, minute and second without leading zeros.
    static std::string ParseLongDateTimeToString(TimePoint dateTime);
    // The local instant of a six-part text as written above; the default otherwise.
    static TimePoint ParseStringToLongDateTime(const std::string& text, TimePoint defaultValue);
    // The base of timestamps: 1970-01-01 00:00 UTC.
    static constexpr TimePoint BeginingDt{};
    // Whole milliseconds since BeginingDt.
    static std::int64_t DateTime2Timestamp(TimePoint dateTime);
    // Whole seconds since BeginingDt, truncated toward zero.
    static std::int64_t DateTimeToLong(TimePoint dateTime);
};

}  // namespace KavoFramWork
