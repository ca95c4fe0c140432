/*
 * Looks settings up in the running engine and falls back to the caller's built-in value.
 * GetHexBytes builds on GetText, so without an engine it parses the fallback directly and logs
 * nothing.
 */
#include "framework/core/crypto/KeySettings.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace KavoFramWork {

namespace {

// Accepts exactly two digits per byte in either case, with no prefix or separators; "2f" becomes 2
// * 16 + 15 = 47.
std::optional<Bytes> ParseHex(const std::string& text, std::size_t count) {
    if (text.size() != count * 2) {
        return std::nullopt;
    }
    Bytes bytes;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned value = 0;
        for (char c : text.substr(i * 2, 2)) {
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

}  // namespace

std::string KeySettings::GetText(const std::string& name, const std::string& fallback) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        return fallback;
    }
    return runtime->GetSettings().GetString(name, fallback);
}

Bytes KeySettings::GetHexBytes(const std::string& name, const std::string& fallbackHex, std::size_t count) {
    std::string text = GetText(name, fallbackHex);
    if (std::optional<Bytes> parsed = ParseHex(text, count)) {
        return *parsed;
    }
    // The message names the setting and the expected length but leaves out its value, which must
    // not reach the log.
    Engine::Log::Warning("KeySettings: setting " + name + " is not " + std::to_string(count) +
                         " hex bytes; the built-in key is used");
    // The result is dereferenced unchecked, so fallbackHex must itself be count * 2 hex digits.
    return *ParseHex(fallbackHex, count);
}

}  // namespace KavoFramWork
