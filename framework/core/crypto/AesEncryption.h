#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// AES-256-CBC/PKCS7 whose key and IV come from a password by PBKDF2 (HMAC-SHA1, 1000 rounds)
// over a fixed salt, for the data-file tools.
class AesEncryption {
public:
    static constexpr int kKeySize = 256;
    static constexpr int kBlockSize = 128;

    // Derives the key and IV of the password.
    explicit AesEncryption(const std::string& password);
    // The ciphertext of the bytes.
    Bytes Encrypt(const Bytes& plaintext) const;
    // The plaintext; none when the bytes do not decrypt under this password.
    std::optional<Bytes> Decrypt(const Bytes& ciphertext) const;

private:
    Bytes m_Key;
    Bytes m_Iv;
};

}  // namespace KavoFramWork
