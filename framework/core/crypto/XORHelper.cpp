#include "framework/core/crypto/XORHelper.h"

#include "framework/core/crypto/KeySettings.h"

namespace KavoFramWork {

Bytes XORHelper::Key() {
    return KeySettings::GetHexBytes(kKeySetting, kDefaultKeyHex, 2);
}

Bytes& XORHelper::DoXOR(Bytes& bytes) {
    Bytes key = Key();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= key[i % 2];
    }
    return bytes;
}

}  // namespace KavoFramWork
