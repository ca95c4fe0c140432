#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// Standard Base64 ("+", "/", "=" padding, no line breaks).
class Base64 {
public:
    // The Base64 text of the bytes.
    static std::string Encode(const Bytes& bytes);
    // The Base64 text of a text's bytes.
    static std::string Encode(std::string_view bytes);
    // The decoded bytes; none when the text is not strict Base64 (length, alphabet, padding).
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace KavoFramWork
