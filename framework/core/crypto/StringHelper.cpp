/*
 * Scrambles text by XOR and then Base64, and reverses the two steps to read it. As XOR undoes
 * itself, XorInPlace serves both directions, provided that the key is the same.
 */
#include "framework/core/crypto/StringHelper.h"

#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/KeySettings.h"

namespace KavoFramWork {

namespace {

void XorInPlace(Bytes& bytes, const Bytes& key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With a 3-byte key, byte 4 uses key[1]. The key must not be empty, since its size is the
        // divisor.
        bytes[i] ^= key[i % key.size()];
    }
}

}  // namespace

Bytes StringHelper::Key() {
    return KeySettings::GetHexBytes(kKeySetting, kDefaultKeyHex, 3);
}

std::string StringHelper::Encrypt(const std::string& text) {
    return Encrypt(text, Key());
}

std::string StringHelper::Encrypt(const std::string& text, const Bytes& key) {
    // This overload reads no settings; the caller supplies the key.
    Bytes bytes = ToBytes(text);
    XorInPlace(bytes, key);
    return Base64::Encode(bytes);
}

std::optional<std::string> StringHelper::Decrypt(const std::string& text) {
    std::optional<Bytes> bytes = Base64::Decode(text);
    if (!bytes) {
        return std::nullopt;
    }
    XorInPlace(*bytes, Key());
    return ToText(*bytes);
}

Bytes StringHelper::Decrypt(const Bytes& bytes) {
    Bytes result = bytes;
    XorInPlace(result, Key());
    return result;
}

}  // namespace KavoFramWork
