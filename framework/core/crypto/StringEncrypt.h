#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The AES-128-CBC/PKCS7 text cipher of save files and caches. Key and IV are both the
// password's first 16 UTF-8 bytes (zero-filled): the stored formats need this, so it is
// obfuscation rather than real protection.
class StringEncrypt {
public:
    static constexpr int kMaxKeyLength = 16;
    static constexpr int kBitUnit = 8;

    // Base64 of the ciphertext of the text; the empty text when the text or key is empty.
    static std::string Encrypt(const std::string& text, const std::string& key);
    // The text back; the empty text for an empty text or key; none (logged at info level)
    // when it is not Base64, has a wrong length or bad padding.
    static std::optional<std::string> Decrypt(const std::string& text, const std::string& key);
    // The 16-byte key (and IV) of a password.
    static Bytes CipherKey(const std::string& password);
};

}  // namespace KavoFramWork
