/*
 * Brings both texts to their 16 raw bytes and compares those, so letter case and the choice of hex
 * or Base64 do not matter.
 */
#include "data/md5/MD5Text.h"

#include <cctype>
#include <optional>

#include "framework/core/crypto/Base64.h"

namespace PelkoParade::QD {

namespace {

using KavoFramWork::Bytes;

constexpr std::size_t kDigestSize = 16;

// Gives 0 to 15, or -1 for a character that is no hex digit. The cast is needed because tolower is
// undefined for negative char values.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The length picks the form: 32 characters are read as hex only, as Base64 of 16 bytes takes 24.
// The pair "C4" becomes 12 * 16 + 4 = 196.
std::optional<Bytes> Digest(const std::string& text) {
    if (text.size() == 2 * kDigestSize) {
        Bytes bytes;
        for (std::size_t i = 0; i < text.size(); i += 2) {
            int high = HexValue(text[i]);
            int low = HexValue(text[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        }
        return bytes;
    }
    std::optional<Bytes> decoded = KavoFramWork::Base64::Decode(text);
    return decoded && decoded->size() == kDigestSize ? decoded : std::nullopt;
}

}  // namespace

bool MD5Text::SameDigest(const std::string& first, const std::string& second) {
    // Equal texts match without being readable, two empty ones included; different texts match
    // only if both can be read.
    if (first == second) {
        return true;
    }
    std::optional<Bytes> a = Digest(first);
    std::optional<Bytes> b = Digest(second);
    return a && b && *a == *b;
}

}  // namespace PelkoParade::QD
