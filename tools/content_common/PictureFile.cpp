/*
 * Packs a header and an image into one byte block and reads them back. Pack builds the payload,
 * encodes the container and then applies the outer XOR; Unpack lets the container parser undo the
 * wrapping and ReadPayload split the rest. The two length-prefixed blocks must keep their order,
 * since nothing in the payload labels them.
 */
#include "tools/content_common/PictureFile.h"

#include "framework/core/crypto/XORHelper.h"
#include "framework/loading/AssetbundleDataParser.h"

namespace ContentTools {

using KavoFramWork::Bytes;

namespace {

// Lowest byte first on any machine: 300 is written as 2C 01 00 00.
void AppendLength(Bytes& bytes, std::size_t length) {
    auto value = static_cast<std::uint32_t>(length);
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The block of a length field at the offset; none when it does not fit the bytes after it.
std::optional<Bytes> ReadBlock(const Bytes& bytes, std::size_t& offset) {
    // The offset must not exceed the size, or this unsigned subtraction would wrap round.
    if (bytes.size() - offset < 4) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        length |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    offset += 4;
    // Lengths with the top bit set are negative as int32 and refused. Comparing with the bytes
    // left, not adding to the offset, avoids an overflow.
    if (static_cast<std::int32_t>(length) < 0 || length > bytes.size() - offset) {
        return std::nullopt;
    }
    auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    offset += length;
    return Bytes(begin, begin + length);
}

}  // namespace

Bytes PictureFile::PackPayload(const std::string& header, const Bytes& image) {
    Bytes payload;
    payload.reserve(8 + header.size() + image.size());
    AppendLength(payload, header.size());
    payload.insert(payload.end(), header.begin(), header.end());
    AppendLength(payload, image.size());
    payload.insert(payload.end(), image.begin(), image.end());
    return payload;
}

// Both blocks must be whole, though either may be empty; bytes after the image are ignored.
std::optional<PictureFile::Contents> PictureFile::ReadPayload(const Bytes& payload) {
    std::size_t offset = 0;
    std::optional<Bytes> header = ReadBlock(payload, offset);
    if (!header) {
        return std::nullopt;
    }
    std::optional<Bytes> image = ReadBlock(payload, offset);
    if (!image) {
        return std::nullopt;
    }
    return Contents{std::string(header->begin(), header->end()), std::move(*image)};
}

Bytes PictureFile::Pack(const std::string& header, const Bytes& image, std::uint8_t containerKey,
                        const Bytes& outerKey) {
    Bytes file =
        KavoFramWork::AssetbundleDataParser::EncodeBundleBytes(PackPayload(header, image), containerKey);
    return KavoFramWork::XORHelper::DoXOR(file, outerKey);
}

std::optional<PictureFile::Contents> PictureFile::Unpack(const Bytes& file) {
    std::optional<Bytes> payload = KavoFramWork::AssetbundleDataParser::DecodeBundleBytes(file);
    return payload ? ReadPayload(*payload) : std::nullopt;
}

}  // namespace ContentTools
