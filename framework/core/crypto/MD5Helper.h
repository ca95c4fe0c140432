#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// MD5 texts of bytes and files.
class MD5Helper {
public:
    // The digest as 32 lower-case hex digits, or as Base64 when asked; none for empty input.
    static std::optional<std::string> ComputeMD5FromBytes(const Bytes& bytes, bool toBase64 = false);
    static std::optional<std::string> ComputeMD5FromBytes(std::string_view bytes, bool toBase64 = false);
    // The digest of a whole file in the same forms; none for an empty path, a missing file or a
    // read error (logged).
    static std::optional<std::string> ComputeMD5FromFile(const std::string& path, bool toBase64 = false);
};

}  // namespace KavoFramWork
