/*
 * Both directions go through Run, which lets the key length choose the cipher and has OpenSSL
 * process the input in one update and one final call. Any refusal by OpenSSL ends as an empty
 * optional, and the context is freed on each path by its unique_ptr.
 */
#include "framework/core/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace KavoFramWork {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

std::optional<Bytes> Run(const Bytes& key, const Bytes& iv, const Bytes& input, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr || iv.size() != 16) {
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32 in a buffer
    // of 36.
    Bytes output(input.size() + 16);
    int length = 0;
    int tail = 0;
    // The update writes whole blocks and the final call appends the rest after them; for those 20
    // bytes length is 16 and tail is 16. When decrypting, the final call is the one that rejects
    // bad padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &length, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + length, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(length + tail));
    return output;
}

}  // namespace

std::optional<Bytes> AesCbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plaintext) {
    return Run(key, iv, plaintext, true);
}

std::optional<Bytes> AesCbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& ciphertext) {
    return Run(key, iv, ciphertext, false);
}

}  // namespace KavoFramWork
