#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The byte container of picture data files: an optional 2-byte outer XOR layer (XORHelper)
// over a flags byte (bit 0: encoded), a key byte, an int32 little-endian payload length and the
// payload; length and payload are XORed with the key byte when encoded. Obfuscation only.
class AssetbundleDataParser {
public:
    static constexpr std::uint8_t kFlag_Encode = 1;
    static constexpr std::size_t kHeaderSize = 6;
    static inline bool kEncodeData = true;

    // The payload; none (logged twice) when neither the layered nor the plain reading holds a
    // length that fits the bytes present. The input is never changed.
    static std::optional<Bytes> DecodeBundleBytes(const Bytes& bytes);
    // A new container around the bytes: flags 1, a random key, no outer layer.
    static Bytes EncodeBundleBytes(const Bytes& bytes);
    // The same with the key given, so that the same bytes always give the same container.
    static Bytes EncodeBundleBytes(const Bytes& bytes, std::uint8_t key);
    // True when the bytes, with the outer layer removed in place, hold a header whose length
    // fits; the array is changed.
    static bool CheckBundle(Bytes& bytes);
    // XORs every byte with the key, in place.
    static void _Decode(Bytes& bytes, std::uint8_t key);

private:
    // The payload, or the reason it cannot be read.
    static std::optional<Bytes> Parse(const Bytes& container, std::string& error);
    static std::optional<Bytes> _DecodeBundleBytes(const Bytes& bytes, std::string& error);
    static std::optional<Bytes> _DecodeBundleBytesPatch(const Bytes& bytes, std::string& error);
};

}  // namespace KavoFramWork
