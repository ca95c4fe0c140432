#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace KavoFramWork {

// The name and text scrambler: UTF-8 bytes XORed with a repeating 3-byte key, then Base64.
// It is obfuscation, not encryption. The key is the setting "name-scramble-key" (hex); its
// built-in value is chosen so that no fixed folder or file name scrambles to a text with "/".
class StringHelper {
public:
    static constexpr const char* kKeySetting = "name-scramble-key";
    static constexpr const char* kDefaultKeyHex = "1427a0";

    // The scrambled form of the text; the same text always gives the same result.
    static std::string Encrypt(const std::string& text);
    // The same under the given key (any thread).
    static std::string Encrypt(const std::string& text, const Bytes& key);
    // The text back from its scrambled form; none when the text is not Base64.
    static std::optional<std::string> Decrypt(const std::string& text);
    // The bytes XORed with the key, without the Base64 step.
    static Bytes Decrypt(const Bytes& bytes);
    // The 3-byte key in use.
    static Bytes Key();
};

}  // namespace KavoFramWork
