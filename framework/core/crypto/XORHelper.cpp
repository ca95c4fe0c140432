#include "framework/core/crypto/XORHelper.h"

#include "framework/core/crypto/KeySettings.h"

namespace KavoFramWork {

Bytes XORHelper::Key() {
    return KeySettings::GetHexBytes(kKeySetting, kDefaultKeyHex, 2);
}

Bytes& XORHelper::DoXOR(Bytes& bytes) {
    return DoXOR(bytes, Key());
}

Bytes& XORHelper::DoXOR(Bytes& bytes, const Bytes& key) {
    if (key.empty()) {
        return bytes;
    }
    // The key repeated to a block of whole keys, so that the bytes go by blocks without a modulo.
    constexpr std::size_t kBlock = 64;
    Bytes pattern;
    while (pattern.size() < kBlock) {
        pattern.insert(pattern.end(), key.begin(), key.end());
    }
    const std::size_t block = pattern.size();
    std::uint8_t* out = bytes.data();
    const std::uint8_t* with = pattern.data();
    std::size_t i = 0;
    for (; i + block <= bytes.size(); i += block) {
        for (std::size_t j = 0; j < block; ++j) {
            out[i + j] ^= with[j];
        }
    }
    for (std::size_t j = 0; i < bytes.size(); ++i, ++j) {
        out[i] ^= with[j];
    }
    return bytes;
}

}  // namespace KavoFramWork
