/*
 * Derives the key and IV once, in the constructor, and hands both to AesCbc on each call. Salt,
 * round count and the split of the derived bytes are part of the data format: changing one makes
 * existing files undecryptable.
 */
#include "framework/core/crypto/AesEncryption.h"

#include <openssl/evp.h>

#include "framework/core/crypto/AesCbc.h"

namespace KavoFramWork {

namespace {

constexpr unsigned char kSalt[13] = {0x3b, 0xd2, 0x07, 0x8e, 0x51, 0xc4, 0x19,
                                     0xa6, 0x72, 0x0f, 0xe9, 0x44, 0xb5};
constexpr int kIterations = 1000;

}  // namespace

AesEncryption::AesEncryption(const std::string& password) {
    unsigned char derived[48];
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), kSalt, sizeof(kSalt),
                           kIterations, sizeof(derived), derived);
    // One 48-byte derivation supplies both: bytes 0 to 31 are the key, 32 to 47 the IV.
    m_Key.assign(derived, derived + 32);
    m_Iv.assign(derived + 32, derived + 48);
}

Bytes AesEncryption::Encrypt(const Bytes& plaintext) const {
    return *AesCbc::Encrypt(m_Key, m_Iv, plaintext);
}

std::optional<Bytes> AesEncryption::Decrypt(const Bytes& ciphertext) const {
    return AesCbc::Decrypt(m_Key, m_Iv, ciphertext);
}

}  // namespace KavoFramWork
