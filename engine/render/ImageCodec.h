#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Pixels of a decoded image, rows from the top, 8-bit RGBA.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// The alpha channel alone of a decoded image, rows from the top.
struct DecodedAlpha {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alphas;
};

// JPEG and PNG bytes to pixels and back (libjpeg-turbo, libspng), and pixels scaled.
class ImageCodec {
public:
    static constexpr int kMaxSide = 4096;

    // Decodes PNG or JPEG bytes; empty (and logged) for other data, damage, or a side above kMaxSide.
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
    // As Decode, a JPEG at the smallest of the decoder's scales whose sides are at least `atLeast`
    // (its own size when it is smaller, or for 0).
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, int atLeast);
    // Decodes JPEG bytes at the smallest of the decoder's scales (1/8 to 1) whose sides are at
    // least the size's: a copy smaller than the picture without its full pixels. Empty (and
    // logged) as Decode, and for bytes that are not JPEG.
    static std::optional<DecodedImage> DecodeJpegAtLeast(std::span<const std::uint8_t> bytes, int width,
                                                         int height);
    // The size PNG or JPEG bytes decode to, from their header alone; none, without a log, when the
    // header is unreadable or the size refused (Decode then tells why).
    static std::optional<Vector2Int> DecodeSize(std::span<const std::uint8_t> bytes);
    // Decodes PNG or JPEG bytes to their alphas alone: an 8-bit indexed PNG (a mask's form) straight
    // from its palette's alphas, a quarter of the memory of its pixels; any other image through its
    // pixels. Empty (and logged) as Decode.
    static std::optional<DecodedAlpha> DecodeAlpha(std::span<const std::uint8_t> bytes);
    // Encodes rows from the top as JPEG at a quality of 1..100; empty on failure.
    static std::vector<std::uint8_t> EncodeJpeg(const Color32* pixels, int width, int height, int quality);
    // Encodes rows from the top as an RGBA PNG; empty on failure.
    static std::vector<std::uint8_t> EncodePng(const Color32* pixels, int width, int height);
    // Encodes rows from the top of one colour and varying alpha (a mask) as an indexed PNG whose
    // 256 entries are that colour at each alpha: it decodes to the same RGBA pixels with a quarter
    // of the bytes to inflate. Empty on failure or for a pixel of another colour.
    static std::vector<std::uint8_t> EncodeAlphaPng(const Color32* pixels, int width, int height);
    // The pixels (rows from the top) scaled to the size: halved by two by two means while both
    // sides stay at least twice the size, then sampled bilinearly, edges clamped; safe on any
    // thread. Empty for a size below one pixel or fewer pixels than the source size needs.
    static std::vector<Color32> Scale(std::span<const Color32> pixels, int width, int height, int toWidth,
                                      int toHeight);

private:
    // Decodes JPEG bytes, at the smallest scale that keeps the sides at least the size when one is given.
    static std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes,
                                                  std::optional<Vector2Int> atLeast);
    static std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes);
    static std::optional<DecodedAlpha> DecodeIndexedAlpha(std::span<const std::uint8_t> bytes);
    static bool IsSizeAllowed(std::int64_t width, std::int64_t height);
};

}  // namespace Engine
