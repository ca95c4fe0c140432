#pragma once

#include <optional>
#include <string>

namespace KavoFramWork {

// Text forms of the content-reply cipher.
class StringExtension {
public:
    // AESCenter::Decrypt of the text.
    static std::optional<std::string> DecryptServer(const std::string& text);
    // AESCenter::Encrypt of the text.
    static std::optional<std::string> EncryptServer(const std::string& text);
};

}  // namespace KavoFramWork
