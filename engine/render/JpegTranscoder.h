#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A JPEG encoded again at another quality a band of rows at a time, without the whole image's
// pixels in memory: the same pixels as ImageCodec's decode, encoded as its EncodeJpeg does.
class JpegTranscoder {
public:
    // The JPEG at a quality of 1..100; empty (and logged) for other data, damage, or a side above
    // ImageCodec::kMaxSide.
    static std::vector<std::uint8_t> Transcode(std::span<const std::uint8_t> jpeg, int quality);
    // True for bytes that open as a JPEG does.
    static bool IsJpeg(std::span<const std::uint8_t> bytes) {
        return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    }
};

}  // namespace Engine
