#pragma once

#include <cstdint>
#include <vector>

namespace KavoFramWork {

// Lists of up to 32 flags packed into an int, the first flag most significant.
class BitField {
public:
    // The first min(count, 32) flags as bits; 0 for no flags.
    static std::int32_t ParseToInt(const std::vector<bool>& list);
    // min(max(useCount, 0), 32) flags; bit 0 of the value is the last flag.
    static std::vector<bool> ParseToListBool(std::int32_t value, int useCount);
};

}  // namespace KavoFramWork
