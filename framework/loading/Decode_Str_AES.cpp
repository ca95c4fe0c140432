/*
 * Passes text to SaveFile's AES functions; a missing text gives a missing result without calling
 * them, while an empty text does go through the cipher.
 */
#include "framework/loading/Decode_Str_AES.h"

#include "framework/core/persistence/SaveFile.h"

namespace KavoFramWork {

std::optional<std::string> Decode_Str_AES::Encode(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return SaveFile::EncryptAES(*text);
}

std::optional<std::string> Decode_Str_AES::Decode(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    return SaveFile::DecryptAES(*text);
}

}  // namespace KavoFramWork
