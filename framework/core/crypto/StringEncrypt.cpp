/*
 * Stacks AES-CBC and Base64 to make the stored text, and takes them off in reverse order.
 * CipherKey serves as both key and IV, so the same text and password give the same result each
 * time.
 */
#include "framework/core/crypto/StringEncrypt.h"

#include "engine/log/Log.h"
#include "framework/core/crypto/AesCbc.h"
#include "framework/core/crypto/Base64.h"

namespace KavoFramWork {

Bytes StringEncrypt::CipherKey(const std::string& password) {
    // The fixed 16 bytes select AES-128 in AesCbc. "abc" becomes its three bytes followed by 13
    // zeros, and characters past the sixteenth byte have no effect.
    Bytes key(kMaxKeyLength, 0);
    for (std::size_t i = 0; i < key.size() && i < password.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(password[i]);
    }
    return key;
}

std::string StringEncrypt::Encrypt(const std::string& text, const std::string& key) {
    if (text.empty() || key.empty()) {
        return {};
    }
    Bytes cipherKey = CipherKey(key);
    std::optional<Bytes> ciphertext = AesCbc::Encrypt(cipherKey, cipherKey, ToBytes(text));
    return ciphertext ? Base64::Encode(*ciphertext) : std::string();
}

std::optional<std::string> StringEncrypt::Decrypt(const std::string& text, const std::string& key) {
    if (text.empty() || key.empty()) {
        // Empty input counts as success with an empty text; only damaged input gives none.
        return std::string();
    }
    std::optional<Bytes> ciphertext = Base64::Decode(text);
    if (!ciphertext) {
        Engine::Log::Info("StringEncrypt: Decrypt() failed: the text is not Base64");
        return std::nullopt;
    }
    Bytes cipherKey = CipherKey(key);
    std::optional<Bytes> plaintext = AesCbc::Decrypt(cipherKey, cipherKey, *ciphertext);
    if (!plaintext) {
        Engine::Log::Info("StringEncrypt: Decrypt() failed: wrong length, key or padding");
        return std::nullopt;
    }
    return ToText(*plaintext);
}

}  // namespace KavoFramWork
