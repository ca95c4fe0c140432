/*
 * Checks length first and then each character against fixed ASCII ranges, so "pic_01" passes while
 * "a/b", "a.b" and accented letters fail, whatever the locale.
 */
#include "framework/loading/SafeFileName.h"

#include <algorithm>

namespace KavoFramWork {

namespace {
constexpr std::size_t kMaxLength = 64;
}  // namespace

bool SafeFileName::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > kMaxLength) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace KavoFramWork
