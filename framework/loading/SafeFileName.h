#pragma once

#include <string_view>

namespace KavoFramWork {

// The rule for names from the content server, the CDN or a record that become file names.
class SafeFileName {
public:
    // True for 1 to 64 characters of A-Z, a-z, 0-9, '_' and '-'.
    static bool IsValidId(std::string_view id);
};

}  // namespace KavoFramWork
