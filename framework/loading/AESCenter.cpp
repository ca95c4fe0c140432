/*
 * Packs text into encrypted reply bodies and unpacks them again. The one-argument forms take the
 * key from the settings and pass it to the two-argument forms, which do the work; each failure is
 * logged and comes back as an empty optional.
 */
#include "framework/loading/AESCenter.h"

#include <openssl/rand.h>

#include "engine/log/Log.h"
#include "framework/core/crypto/AesCbc.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/KeySettings.h"

namespace KavoFramWork {

namespace {

constexpr std::size_t kUtf8BomSize = 3;

bool HasUtf8Bom(const Bytes& bytes) {
    return bytes.size() >= kUtf8BomSize && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

}  // namespace

std::string AESCenter::Key() {
    return KeySettings::GetText(kKeySetting, kDefualtServerAESKey);
}

std::optional<std::string> AESCenter::Decrypt(const std::string& combined) {
    return Decrypt(combined, Key());
}

std::optional<std::string> AESCenter::Encrypt(const std::string& plainText) {
    return Encrypt(plainText, Key());
}

std::optional<std::string> AESCenter::Decrypt(const std::string& combined, const std::string& key) {
    std::optional<Bytes> bytes = Base64::Decode(combined);
    if (!bytes) {
        Engine::Log::Warning("AESCenter: Decrypt(): the reply is not Base64");
        return std::nullopt;
    }
    // PKCS7 pads even an empty text to a full block, so the shortest valid body is a 16-byte IV
    // plus 16 bytes, 32 in all.
    if (bytes->size() < 2 * kIvSize) {
        Engine::Log::Warning("AESCenter: Decrypt(): the reply is too short");
        return std::nullopt;
    }
    Bytes iv(bytes->begin(), bytes->begin() + kIvSize);
    Bytes cipher(bytes->begin() + kIvSize, bytes->end());
    std::optional<Bytes> plain = AesCbc::Decrypt(ToBytes(key), iv, cipher);
    if (!plain) {
        Engine::Log::Warning("AESCenter: Decrypt(): the reply does not decrypt under the reply key");
        return std::nullopt;
    }
    // A leading byte order mark would otherwise reach callers as three stray bytes before the
    // text.
    std::size_t skip = HasUtf8Bom(*plain) ? kUtf8BomSize : 0;
    return std::string(plain->begin() + static_cast<std::ptrdiff_t>(skip), plain->end());
}

std::optional<std::string> AESCenter::Encrypt(const std::string& plainText, const std::string& key) {
    // A new IV for each call keeps equal texts from giving equal bodies under one key.
    Bytes iv(kIvSize);
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        Engine::Log::Error("AESCenter: Encrypt(): no random IV");
        return std::nullopt;
    }
    std::optional<Bytes> cipher = AesCbc::Encrypt(ToBytes(key), iv, ToBytes(plainText));
    if (!cipher) {
        Engine::Log::Warning("AESCenter: Encrypt(): the reply key has a wrong length");
        return std::nullopt;
    }
    // Decrypt expects the IV in front. A 20-byte text becomes 32 cipher bytes, 48 with the IV and
    // 64 Base64 characters.
    iv.insert(iv.end(), cipher->begin(), cipher->end());
    return Base64::Encode(iv);
}

}  // namespace KavoFramWork
