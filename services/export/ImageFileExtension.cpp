/*
 * Tells PNG from JPEG by comparing the first bytes with each format's fixed signature.
 */
#include "services/export/ImageFileExtension.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace KestinGame {

namespace {

template <std::size_t N>
bool StartsWith(const KavoFramWork::Bytes& bytes, const std::array<std::uint8_t, N>& magic) {
    // The size is tested first because std::equal reads N bytes from the input and would run past
    // the end of a shorter one.
    return bytes.size() >= N && std::equal(magic.begin(), magic.end(), bytes.begin());
}

}  // namespace

std::optional<std::string> ImageFileExtension::Of(const KavoFramWork::Bytes& bytes) {
    constexpr std::array<std::uint8_t, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<std::uint8_t, 3> kJpeg{0xFF, 0xD8, 0xFF};
    if (StartsWith(bytes, kPng)) {
        return ".png";
    }
    if (StartsWith(bytes, kJpeg)) {
        return ".jpg";
    }
    return std::nullopt;
}

}  // namespace KestinGame
