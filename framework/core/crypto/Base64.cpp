/*
 * Wraps OpenSSL's block functions. Decode runs its own strict check first, because EVP_DecodeBlock
 * tolerates surrounding white space and counts padding as decoded zero bytes; the padding count
 * found by the check then trims the result.
 */
#include "framework/core/crypto/Base64.h"

#include <openssl/evp.h>

namespace KavoFramWork {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Padding may only be the last one or two characters.
bool IsStrict(std::string_view text, std::size_t& padding) {
    if (text.size() % 4 != 0) {
        return false;
    }
    padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // An equals sign before the last two places fails here, so "====" is rejected.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8. The
    // NUL that EVP_EncodeBlock appends falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty()) {
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    }
    return text;
}

std::string Base64::Encode(const Bytes& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    std::size_t padding = 0;
    if (!IsStrict(text, padding)) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    if (text.empty()) {
        return bytes;
    }
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // "QQ==" decodes to three bytes with a padding of 2, which leaves one.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace KavoFramWork
