#pragma once

#include <optional>
#include <string>

namespace KavoFramWork {

// Encrypted content replies: Base64 of a 16-byte IV followed by AES-CBC/PKCS7 ciphertext of the
// UTF-8 text. The key is the setting "server-aes-key" (16, 24 or 32 UTF-8 bytes); never logged.
class AESCenter {
public:
    static constexpr const char* kKeySetting = "server-aes-key";
    static constexpr const char* kDefualtServerAESKey = "Tq8vLm3RxW5nKd7Z";
    static constexpr std::size_t kIvSize = 16;

    // The plain text of a reply body; none (logged without the key) when it is not Base64, is
    // shorter than an IV and a block, the key has a wrong length or the padding is bad.
    static std::optional<std::string> Decrypt(const std::string& combined);
    // A reply body with a fresh random IV; none when the key has a wrong length.
    static std::optional<std::string> Encrypt(const std::string& plainText);
    // The same two under a key of their own (the content server's side, which runs without the
    // engine's settings).
    static std::optional<std::string> Decrypt(const std::string& combined, const std::string& key);
    static std::optional<std::string> Encrypt(const std::string& plainText, const std::string& key);

private:
    static std::string Key();
};

}  // namespace KavoFramWork
