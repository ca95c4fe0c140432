#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/StringEncrypt.h"

namespace KavoFramWork {

// The AES text cipher under a password chosen by the caller (e.g. SConfig's security password).
class SExtensions {
public:
    // StringEncrypt::Encrypt of the text under the password.
    static std::string Encrypt(const std::string& text, const std::string& password) {
        return StringEncrypt::Encrypt(text, password);
    }
    // StringEncrypt::Decrypt of the text under the password.
    static std::optional<std::string> Decrypt(const std::string& text, const std::string& password) {
        return StringEncrypt::Decrypt(text, password);
    }
};

}  // namespace KavoFramWork
