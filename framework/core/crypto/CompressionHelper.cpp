/*
 * Passes both directions to ZipHelper's gzip functions; a level of -1 selects zlib's default
 * there.
 */
#include "framework/core/crypto/CompressionHelper.h"

#include "framework/core/crypto/ZipHelper.h"

namespace KavoFramWork {

Bytes CompressionHelper::Compress(const Bytes& bytes) {
    return ZipHelper::GZipCompress(bytes, -1);
}

std::optional<Bytes> CompressionHelper::Decompress(const Bytes& bytes) {
    return ZipHelper::GZipDecompress(bytes);
}

}  // namespace KavoFramWork
