/*
 * Serves the asset-bundle codec interface with AssetbundleDataParser's encode and decode
 * functions, adding no checks or state of its own.
 */
#include "framework/loading/Decode_Bytes_AB.h"

#include "framework/loading/AssetbundleDataParser.h"

namespace KavoFramWork {

Bytes Decode_Bytes_AB::Encode(const Bytes& bytes) {
    return AssetbundleDataParser::EncodeBundleBytes(bytes);
}

std::optional<Bytes> Decode_Bytes_AB::Decode(const Bytes& bytes) {
    return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace KavoFramWork
