/*
 * Hands asset-bundle bytes to AssetbundleDataParser and answers other file types with no value,
 * without looking at their bytes.
 */
#include "framework/loading/DataDecodeAgent.h"

#include "framework/loading/AssetbundleDataParser.h"

namespace KavoFramWork {

std::optional<Bytes> DataDecodeAgent::DecodeBytes(const Bytes& bytes, NetFileType fileType) {
    if (fileType != NetFileType::Assetbundle) {
        return std::nullopt;
    }
    return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace KavoFramWork
