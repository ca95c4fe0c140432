/*
 * Forwards both directions to AssetbundleDataParser and keeps no state; an unreadable container
 * reaches the caller as an empty optional.
 */
#include "framework/loading/Decode_Bytes.h"

#include "framework/loading/AssetbundleDataParser.h"

namespace KavoFramWork {

Bytes Decode_Bytes::Encode(const Bytes& bytes) {
    return AssetbundleDataParser::EncodeBundleBytes(bytes);
}

std::optional<Bytes> Decode_Bytes::Decode(const Bytes& bytes) {
    return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace KavoFramWork
