/*
 * Hands text to AESCenter in either direction and returns its optional unchanged, so callers must
 * handle an empty result.
 */
#include "framework/loading/StringExtension.h"

#include "framework/loading/AESCenter.h"

namespace KavoFramWork {

std::optional<std::string> StringExtension::DecryptServer(const std::string& text) {
    return AESCenter::Decrypt(text);
}

std::optional<std::string> StringExtension::EncryptServer(const std::string& text) {
    return AESCenter::Encrypt(text);
}

}  // namespace KavoFramWork
