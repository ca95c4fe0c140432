#include "framework/loading/AssetbundleDataParser.h"

#include <cstdint>
#include <random>

#include "engine/log/Log.h"
#include "framework/core/crypto/XORHelper.h"

namespace KavoFramWork {

namespace {

constexpr const char* kFailure = "AssetbundleDataParser : DecodeBundleBytes(): failed! msg = ";

std::int32_t ReadLength(const Bytes& container, std::uint8_t mask) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(container[2 + i] ^ mask) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<Bytes> AssetbundleDataParser::Parse(const Bytes& container, std::string& error) {
    if (container.size() < kHeaderSize) {
        error = "data length error";
        return std::nullopt;
    }
    bool encoded = (container[0] & kFlag_Encode) != 0;
    std::uint8_t key = container[1];
    std::int32_t length = ReadLength(container, encoded ? key : 0);
    // A length beyond the bytes present is a damaged or foreign file: never zero-filled.
    if (length < 0 || static_cast<std::size_t>(length) > container.size() - kHeaderSize) {
        error = "data length error";
        return std::nullopt;
    }
    auto begin = container.begin() + static_cast<std::ptrdiff_t>(kHeaderSize);
    Bytes payload(begin, begin + length);
    if (encoded) {
        _Decode(payload, key);
    }
    return payload;
}

std::optional<Bytes> AssetbundleDataParser::_DecodeBundleBytes(const Bytes& bytes, std::string& error) {
    Bytes copy = bytes;
    XORHelper::DoXOR(copy);
    return Parse(copy, error);
}

std::optional<Bytes> AssetbundleDataParser::_DecodeBundleBytesPatch(const Bytes& bytes, std::string& error) {
    return Parse(bytes, error);
}

std::optional<Bytes> AssetbundleDataParser::DecodeBundleBytes(const Bytes& bytes) {
    std::string error;
    if (auto payload = _DecodeBundleBytes(bytes, error)) {
        return payload;
    }
    Engine::Log::Error(kFailure + error);
    if (auto payload = _DecodeBundleBytesPatch(bytes, error)) {
        return payload;
    }
    Engine::Log::Error(kFailure + error);
    return std::nullopt;
}

Bytes AssetbundleDataParser::EncodeBundleBytes(const Bytes& bytes) {
    static thread_local std::mt19937 random{std::random_device{}()};
    // Never zero: a zero key would leave the payload in the clear.
    auto key = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random));
    return EncodeBundleBytes(bytes, key);
}

Bytes AssetbundleDataParser::EncodeBundleBytes(const Bytes& bytes, std::uint8_t key) {
    Bytes container{0, key};
    auto length = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) {
        container.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    }
    container.insert(container.end(), bytes.begin(), bytes.end());
    if (kEncodeData) {
        container[0] = kFlag_Encode;
        for (std::size_t i = 2; i < container.size(); ++i) {
            container[i] ^= key;
        }
    }
    return container;
}

bool AssetbundleDataParser::CheckBundle(Bytes& bytes) {
    if (bytes.empty()) {
        return false;
    }
    XORHelper::DoXOR(bytes);
    std::string error;
    return Parse(bytes, error).has_value();
}

void AssetbundleDataParser::_Decode(Bytes& bytes, std::uint8_t key) {
    for (std::uint8_t& byte : bytes) {
        byte ^= key;
    }
}

}  // namespace KavoFramWork
