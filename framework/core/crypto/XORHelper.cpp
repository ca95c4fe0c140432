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
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= key[i % key.size()];
    }
    return bytes;
}

}  // namespace KavoFramWork
