#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KavoFramWork {

// Raw bytes of files, digests and ciphers.
using Bytes = std::vector<std::uint8_t>;

// The bytes of a text, unchanged (UTF-8 stays UTF-8).
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The bytes as a text, unchanged.
inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace KavoFramWork
