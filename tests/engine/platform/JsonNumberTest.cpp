/*
 * Parses number texts as JSON and checks whether each fits a C++ type, mostly at the last value
 * that fits and the first that does not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/JsonNumber.h"

namespace {

using Engine::JsonNumber;

TEST(JsonNumberTest, NumbersFitTheirTypeUpToItsLimits) {
    struct Case {
        const char* text;
        // Each Fits<T> is a separate function, so a common callable type lets one table hold them
        // all.
        std::function<bool(const nlohmann::json&)> fits;
        bool expected;
    };
    const auto asInt = [](const nlohmann::json& v) { return JsonNumber::Fits<int>(v); };
    const auto asInt64 = [](const nlohmann::json& v) { return JsonNumber::Fits<std::int64_t>(v); };
    const auto asUnsigned = [](const nlohmann::json& v) { return JsonNumber::Fits<unsigned>(v); };
    const auto asUint64 = [](const nlohmann::json& v) { return JsonNumber::Fits<std::uint64_t>(v); };
    const auto asFloat = [](const nlohmann::json& v) { return JsonNumber::Fits<float>(v); };
    // A fraction is judged by its whole part: 2147483647.9 becomes 2147483647 and fits an int, and
    // -0.5 becomes 0 and fits an unsigned. A float is judged by range, not precision, so the
    // largest 64-bit number fits, while 3.5e38 is above the float limit of about 3.4028e38. Null
    // and a quoted number never fit.
    const Case cases[] = {
        {"2147483647", asInt, true},
        {"2147483648", asInt, false},
        {"-2147483648", asInt, true},
        {"-2147483649", asInt, false},
        {"2147483647.9", asInt, true},
        {"2147483648.0", asInt, false},
        {"3e30", asInt, false},
        {"9223372036854775807", asInt64, true},
        {"9223372036854775808", asInt64, false},
        {"-9223372036854775808", asInt64, true},
        {"9.3e18", asInt64, false},
        {"-1", asUnsigned, false},
        {"-0.5", asUnsigned, true},
        {"4294967295", asUnsigned, true},
        {"4294967296", asUnsigned, false},
        {"18446744073709551615", asUint64, true},
        {"18446744073709551616", asUint64, false},
        {"3.4e38", asFloat, true},
        {"3.5e38", asFloat, false},
        {"18446744073709551615", asFloat, true},
        {"null", asInt, false},
        {"\"1\"", asFloat, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fits(nlohmann::json::parse(c.text)), c.expected) << c.text;
    }
}

}  // namespace
