/*
 * Handles the byte-order mark around otherwise unchanged UTF-8 bytes; a mark is removed on reading
 * even when this encoding writes none.
 */
#include "framework/core/crypto/UTF8Encoding.h"

#include <algorithm>

namespace KavoFramWork {

namespace {

const Bytes kByteOrderMark{0xEF, 0xBB, 0xBF};

}  // namespace

Bytes UTF8Encoding::GetPreamble() const {
    return m_EmitByteOrderMark ? kByteOrderMark : Bytes{};
}

std::string UTF8Encoding::GetString(const Bytes& bytes) const {
    // The size test comes first so that the comparison never reads past a shorter input.
    bool marked = bytes.size() >= kByteOrderMark.size() &&
                  std::equal(kByteOrderMark.begin(), kByteOrderMark.end(), bytes.begin());
    return std::string(bytes.begin() + (marked ? static_cast<std::ptrdiff_t>(kByteOrderMark.size()) : 0),
                       bytes.end());
}

}  // namespace KavoFramWork
