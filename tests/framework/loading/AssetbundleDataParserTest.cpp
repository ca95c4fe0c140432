/*
 * Checks the container around bundle bytes: a flag byte, a key byte, a four-byte length with the
 * low byte first, then the payload, optionally under an outer XOR layer. Decoding tries the
 * layered reading first and the plain one second, and each failed reading logs one error. The
 * number of errors therefore tells which reading succeeded. The helpers build containers by hand,
 * including broken ones the encoder would not make.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/crypto/XORHelper.h"
#include "framework/loading/AssetbundleDataParser.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;

// Builds a header with an unmasked length: 7 becomes 07 00 00 00. Going through the unsigned type
// turns -1 into four bytes of FF.
Bytes Header(std::uint8_t flags, std::uint8_t key, std::int32_t length) {
    auto value = static_cast<std::uint32_t>(length);
    Bytes header{flags, key};
    for (int i = 0; i < 4; ++i) {
        header.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return header;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Layered(Bytes container) {
    // XOR undoes itself, so the same step adds the outer layer and takes it away.
    return XORHelper::DoXOR(container);
}

// Gives 0 when the layered reading works, 1 when only the plain one does, and 2 when both fail.
int Errors(const TestSupport::LogCapture& log) {
    int count = 0;
    for (const auto& entry : log.Entries()) {
        count += entry.text.find("DecodeBundleBytes(): failed!") != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(AssetbundleDataParserTest, ReadsContainersWithAndWithoutTheOuterLayer) {
    const Bytes payload{'{', '}', 0, 1, 2, 255, 7};
    struct Case {
        const char* name;
        Bytes input;
        int errors;  // the layered reading failing first logs one
    };
    // With flags 0 the payload is stored unmasked and the key byte, here 99, has no effect. In the
    // last case 9 bytes follow the header, but its length of 7 decides where the payload ends.
    Case cases[] = {
        {"encoded, layered", Layered(AssetbundleDataParser::EncodeBundleBytes(payload)), 0},
        {"encoded, plain", AssetbundleDataParser::EncodeBundleBytes(payload), 1},
        {"flags 0, layered", Layered(Concat(Header(0, 99, 7), payload)), 0},
        {"flags 0, trailing bytes", Layered(Concat(Header(0, 0, 7), Concat(payload, {9, 9}))), 0},
    };
    for (const Case& test : cases) {
        TestSupport::LogCapture log;
        Bytes before = test.input;
        std::optional<Bytes> read = AssetbundleDataParser::DecodeBundleBytes(test.input);
        ASSERT_TRUE(read) << test.name;
        EXPECT_EQ(*read, payload) << test.name;
        EXPECT_EQ(test.input, before) << test.name << ": the input is never changed";
        EXPECT_EQ(Errors(log), test.errors) << test.name;
    }
}

TEST(AssetbundleDataParserTest, RejectsLengthsBeyondTheBytesPresent) {
    const Bytes payload{1, 2, 3, 4};
    struct Case {
        const char* name;
        Bytes input;
    };
    // A header needs 6 bytes, so 3 are too few. The truncated case states 7 bytes and holds 4. A
    // length must be checked against the bytes present before anything is copied.
    Case cases[] = {
        {"empty", {}},
        {"shorter than a header", Layered({1, 2, 3})},
        {"length -1", Layered(Concat(Header(0, 0, -1), payload))},
        {"truncated payload", Layered(Concat(Header(0, 0, 7), payload))},
        {"length beyond the container", Layered(Concat(Header(1, 0x5a, 1 << 30), payload))},
    };
    for (const Case& test : cases) {
        TestSupport::LogCapture log;
        Bytes before = test.input;
        EXPECT_FALSE(AssetbundleDataParser::DecodeBundleBytes(test.input)) << test.name;
        EXPECT_EQ(test.input, before) << test.name;
        // The plain reading is tried after the layered one and fails as well.
        EXPECT_EQ(Errors(log), 2) << test.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "msg = data length error")) << test.name;
    }
}

TEST(AssetbundleDataParserTest, AGivenKeyMakesTheSameContainerEveryTime) {
    const Bytes payload{1, 2, 3, 4};
    Bytes first = AssetbundleDataParser::EncodeBundleBytes(payload, 0x5A);
    EXPECT_EQ(first, AssetbundleDataParser::EncodeBundleBytes(payload, 0x5A));
    // The key stands unmasked in the second byte, where the decoder can read it.
    EXPECT_EQ(first[1], 0x5A);
    EXPECT_NE(first, AssetbundleDataParser::EncodeBundleBytes(payload, 0x5B));
    EXPECT_EQ(AssetbundleDataParser::DecodeBundleBytes(Layered(first)), payload);
}

TEST(AssetbundleDataParserTest, EncoderWritesFlagKeyAndMaskedLength) {
    Bytes container = AssetbundleDataParser::EncodeBundleBytes({10, 20});
    // 6 bytes of header + 2 of payload.
    ASSERT_EQ(container.size(), 8u);
    EXPECT_EQ(container[0], AssetbundleDataParser::kFlag_Encode);
    // No key was given, so the test takes the one the encoder used from the container.
    std::uint8_t key = container[1];
    // The length 2 is masked byte by byte with the key, low byte first; the payload starts at
    // offset 6 under the same mask.
    EXPECT_EQ(container[2] ^ key, 2);
    EXPECT_EQ(container[3] ^ key, 0);
    EXPECT_EQ(container[6] ^ key, 10);

    Bytes layered = Layered(container);
    EXPECT_TRUE(AssetbundleDataParser::CheckBundle(layered));
    EXPECT_EQ(layered, container) << "CheckBundle removes the outer layer in place";
    Bytes empty;
    EXPECT_FALSE(AssetbundleDataParser::CheckBundle(empty));
}

}  // namespace
