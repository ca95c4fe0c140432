#pragma once

#include <optional>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// gzip at zlib's default level.
class CompressionHelper {
public:
    // The gzip stream of the bytes.
    static Bytes Compress(const Bytes& bytes);
    // The unpacked bytes; none for a damaged stream.
    static std::optional<Bytes> Decompress(const Bytes& bytes);
};

}  // namespace KavoFramWork
