#pragma once

#include <string_view>

namespace ContentTools {

// Names that may become file names: 1 to 64 of A-Z, a-z, 0-9, "_" and "-".
class SafeName {
public:
    static constexpr std::size_t kMaxLength = 64;

    static bool IsSafe(std::string_view name);
};

}  // namespace ContentTools
