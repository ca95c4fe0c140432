#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// One-entry zip archives (entry names in UTF-8) and gzip streams, in memory.
class ZipHelper {
public:
    // A zip archive of one deflated entry of that name, dated now, at level 0..9.
    static std::optional<Bytes> ZipCompress(const Bytes& bytes, const std::string& entryName, int level);
    // The content of the first entry with a name; none (and the reason in error) otherwise.
    static std::optional<Bytes> ZipDecompress(const Bytes& bytes, std::string* error = nullptr);
    // The gzip stream of the bytes at level 0..9 (-1: zlib's default).
    static Bytes GZipCompress(const Bytes& bytes, int level);
    // A new in-memory stream, at its start, holding the gzip of the stream's remaining bytes.
    static std::unique_ptr<std::istream> GZipCompress(std::istream& stream, int level);
    // The unpacked bytes of a gzip stream; none (and the reason in error) when it is damaged.
    static std::optional<Bytes> GZipDecompress(const Bytes& bytes, std::string* error = nullptr);
};

}  // namespace KavoFramWork
