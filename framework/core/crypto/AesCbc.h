#pragma once

#include <optional>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// AES in CBC mode with PKCS7 padding; the key length (16, 24 or 32 bytes) picks AES-128/192/256.
class AesCbc {
public:
    // The ciphertext; none for a key or IV of the wrong length.
    static std::optional<Bytes> Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plaintext);
    // The plaintext; none for a wrong key length, a length that is no whole block or bad padding.
    static std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& iv, const Bytes& ciphertext);
};

}  // namespace KavoFramWork
