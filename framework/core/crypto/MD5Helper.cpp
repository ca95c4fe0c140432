/*
 * Hashes a block of memory in one call, or a file piece by piece so that its size does not matter
 * for memory use, and formats both digests through FormatDigest. Empty memory input gives none,
 * while an existing empty file gives the digest of zero bytes.
 */
#include "framework/core/crypto/MD5Helper.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "engine/log/Log.h"
#include "framework/core/crypto/Base64.h"

namespace KavoFramWork {

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string FormatDigest(const unsigned char* digest, unsigned length, bool toBase64) {
    if (toBase64) {
        // The raw 16 digest bytes are encoded, not their hex text, which gives 24 characters.
        return Base64::Encode(Bytes(digest, digest + length));
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        // The high half comes first: 0x3a is written as "3a".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

}  // namespace

std::optional<std::string> MD5Helper::ComputeMD5FromBytes(const Bytes& bytes, bool toBase64) {
    // The view borrows the vector's bytes, so nothing is copied before hashing.
    return ComputeMD5FromBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               toBase64);
}

std::optional<std::string> MD5Helper::ComputeMD5FromBytes(std::string_view bytes, bool toBase64) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("ComputeMD5FromBytes() failed, error: digest failed");
        return std::nullopt;
    }
    return FormatDigest(digest, length, toBase64);
}

std::optional<std::string> MD5Helper::ComputeMD5FromFile(const std::string& path, bool toBase64) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("ComputeMD5FromFile() failed, error: digest failed");
        return std::nullopt;
    }
    std::array<char, 65536> buffer;
    // The last, short read sets the stream's fail state but still delivers bytes, so gcount
    // decides whether they are hashed. A file of 70000 bytes goes in as 65536 and then 4464; the
    // next read delivers 0 and ends the loop.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end of the file also makes read fail; only bad() tells a real read error apart
    // from it.
    if (file.bad()) {
        Engine::Log::Error("ComputeMD5FromFile() failed, error: cannot read " + path);
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    return FormatDigest(digest, length, toBase64);
}

}  // namespace KavoFramWork
