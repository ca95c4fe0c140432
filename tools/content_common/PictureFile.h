#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace ContentTools {

// A picture data file (.JPIC): the payload (int32 little-endian header length, the UTF-8 JSON
// header, int32 little-endian image length, the PNG or JPEG bytes) wrapped in the picture-data
// container (flags, key, masked length) under the container's 2-byte outer XOR layer.
class PictureFile {
public:
    struct Contents {
        std::string header;
        KavoFramWork::Bytes image;
    };

    // The whole file; the same arguments always give the same bytes.
    static KavoFramWork::Bytes Pack(const std::string& header, const KavoFramWork::Bytes& image,
                                    std::uint8_t containerKey, const KavoFramWork::Bytes& outerKey);
    // Header and image of a file, unwrapped as the game does; none when the container or the
    // payload does not hold together (a length beyond the bytes present, a cut field).
    static std::optional<Contents> Unpack(const KavoFramWork::Bytes& file);
    // The payload alone.
    static KavoFramWork::Bytes PackPayload(const std::string& header, const KavoFramWork::Bytes& image);
    static std::optional<Contents> ReadPayload(const KavoFramWork::Bytes& payload);
};

}  // namespace ContentTools
