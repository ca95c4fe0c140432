/*
 * Admits a name by explicit ASCII ranges, independent of the locale, so dots, slashes, spaces and
 * the bytes of accented letters all fail.
 */
#include "tools/content_common/SafeName.h"

namespace ContentTools {

bool SafeName::IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxLength) {
        return false;
    }
    for (char c : name) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace ContentTools
