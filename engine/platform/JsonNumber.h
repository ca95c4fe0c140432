#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace Engine {

// Range checks of stored JSON numbers before the JSON library converts them: its conversion of
// a number the target cannot hold is undefined (a float into an int) or silently wrong (a
// wrapped integer, an infinite float).
class JsonNumber {
public:
    // Whether the value is a number that T holds: an integer within T's range, or a finite
    // float within T's range (an integral T takes its whole part).
    template <class T, class Json>
    static bool Fits(const Json& value) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (value.is_number_unsigned()) {
            return FitsInteger<T>(value.template get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return FitsInteger<T>(value.template get<std::int64_t>());
        }
        return value.is_number_float() && FitsFloat<T>(value.template get<double>());
    }

private:
    template <class T, class Integer>
    static bool FitsInteger(Integer number) {
        if constexpr (std::is_integral_v<T>) {
            return std::in_range<T>(number);
        } else {
            return true;
        }
    }
    template <class T>
    static bool FitsFloat(double number) {
        if (!std::isfinite(number)) {
            return false;
        }
        if constexpr (std::is_floating_point_v<T>) {
            return std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
        } else {
            // 2^digits is the first whole number above T's range (exact in a double).
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lowest = std::is_signed_v<T> ? -limit : -1.0;
            return number < limit && (std::is_signed_v<T> ? number >= lowest : number > lowest);
        }
    }
};

}  // namespace Engine
