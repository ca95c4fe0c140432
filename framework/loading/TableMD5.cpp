/*
 * Picks the digest form from the length of the expected text, computes the MD5 of the bytes in
 * that form and compares the two. Every failure is logged before false is returned.
 */
#include "framework/loading/TableMD5.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/log/Log.h"
#include "framework/core/crypto/MD5Helper.h"

namespace KavoFramWork {

namespace {

constexpr std::size_t kHexLength = 32;
// An MD5 has 16 bytes: two hex digits each make 32, and six Base64 groups of four characters,
// padding included, make 24.
constexpr std::size_t kBase64Length = 24;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool TableMD5::IsDigest(const std::string& text) {
    return text.size() == kHexLength || text.size() == kBase64Length;
}

bool TableMD5::Matches(const Bytes& bytes, const std::string& expected) {
    std::optional<std::string> actual;
    if (expected.size() == kHexLength) {
        actual = MD5Helper::ComputeMD5FromBytes(bytes, false);
        // Only the table's side is lowered, so this relies on the helper returning lower-case hex.
        if (actual && *actual == Lower(expected)) {
            return true;
        }
    } else if (expected.size() == kBase64Length) {
        actual = MD5Helper::ComputeMD5FromBytes(bytes, true);
        // Base64 is case-sensitive, so this text is compared as it stands.
        if (actual && *actual == expected) {
            return true;
        }
    } else {
        Engine::Log::Warning("TableMD5: the table's MD5 \"" + expected + "\" is neither hex nor Base64");
        return false;
    }
    Engine::Log::Warning("TableMD5: MD5 mismatch, expected " + expected + ", got " + actual.value_or("none"));
    return false;
}

}  // namespace KavoFramWork
