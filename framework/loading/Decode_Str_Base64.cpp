/*
 * Converts text to Base64 and back, returning a missing or empty text as it came, so an empty
 * optional for a present text means malformed input.
 */
#include "framework/loading/Decode_Str_Base64.h"

#include "engine/log/Log.h"
#include "framework/core/crypto/Base64.h"

namespace KavoFramWork {

std::optional<std::string> Decode_Str_Base64::Encode(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return text;
    }
    return Base64::Encode(std::string_view(*text));
}

std::optional<std::string> Decode_Str_Base64::Decode(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return text;
    }
    std::optional<Bytes> bytes = Base64::Decode(*text);
    if (!bytes) {
        Engine::Log::Error("Decode_Str_Base64: Decode() error! msg = the text is not Base64");
        return std::nullopt;
    }
    // Bytes are copied one to one; whether they form valid UTF-8 is not checked.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace KavoFramWork
