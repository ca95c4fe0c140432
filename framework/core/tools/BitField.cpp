/*
 * Converts between flag lists and integers, both ways keeping the first flag in the highest used
 * bit.
 */
#include "framework/core/tools/BitField.h"

#include <algorithm>

namespace KavoFramWork {

std::int32_t BitField::ParseToInt(const std::vector<bool>& list) {
    std::uint32_t value = 0;
    std::size_t count = std::min<std::size_t>(list.size(), 32);
    for (std::size_t i = 0; i < count; ++i) {
        // {true, false, true} builds 1, 2, then 5.
        value = value * 2u + (list[i] ? 1u : 0u);
    }
    return static_cast<std::int32_t>(value);
}

std::vector<bool> BitField::ParseToListBool(std::int32_t value, int useCount) {
    int count = std::clamp(useCount, 0, 32);
    std::vector<bool> flags;
    for (int i = 0; i < count; ++i) {
        // Bits come out lowest first, so each goes in front: 6 with three flags gives {true, true,
        // false}.
        flags.insert(flags.begin(), (value & 1) != 0);
        value >>= 1;
    }
    return flags;
}

}  // namespace KavoFramWork
