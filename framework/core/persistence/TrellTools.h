#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Small tools: the main thread, readable sizes, timestamps, store prices, JSON test, MD5 text.
class TrellTools {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Records the calling thread as the main thread.
    static void Init();
    // Whether the calling thread is the recorded main thread; false for every thread before Init.
    static bool IsMainThread();
    // Whether the object's exact run-time type is T (a derived type gives false); false for null.
    template <class T, class Base>
    static bool IsSameType(const Base* object) {
        return object != nullptr && typeid(*object) == typeid(T);
    }
    // "1023 B", "1.5 KB", "1 MB", "-2 KB": at most three decimals, trailing zeros dropped.
    static std::string GetBytesReadable(std::int64_t size);
    // The instant of a text of whole seconds since 1970 UTC; none unless it is plain digits.
    static std::optional<TimePoint> GetUTCDate(const std::string& seconds);
    // The instant of a text of whole milliseconds since 1970 UTC; none unless it is plain digits.
    static std::optional<TimePoint> TransformTimestampToDate(const std::string& milliseconds);
    // Splits "US$4.99" into symbol "US$" and value "4.99"; without a digit both stay unchanged.
    static void parseStorePrice(const std::string& text, std::string& value, std::string& symbol);
    // Whether the trimmed text is a JSON object or array text that parses.
    static bool IsValidJsonString(const std::string& text);
    // The MD5 of the bytes as 32 lower-case hex digits; none for no bytes.
    static std::optional<std::string> MD5Counter(const Bytes& bytes);
};

}  // namespace KavoFramWork
