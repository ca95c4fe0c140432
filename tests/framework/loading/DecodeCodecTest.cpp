/*
 * Checks that the byte and text codecs undo their own encoding and refuse input they cannot read.
 * The byte codecs add a six-byte overhead to the payload; the static helpers and the decode agent
 * are then fed containers of that same format, which shows that they are interchangeable. A
 * refusal is reported as an empty optional, never as an empty text or byte list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"
#include "framework/loading/DataDecodeAgent.h"
#include "framework/loading/Decode_Bytes.h"
#include "framework/loading/Decode_Bytes_AB.h"
#include "framework/loading/Decode_Str_AES.h"
#include "framework/loading/Decode_Str_Base64.h"
#include "framework/loading/StaticToolBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

class DecodeCodecTest : public TestSupport::EngineFixture {};

TEST_F(DecodeCodecTest, ByteCodecsWrapAndUnwrapTheContainer) {
    const Bytes payload = ToBytes("picture payload");
    std::unique_ptr<IDecode_Bytes> codecs[] = {std::make_unique<Decode_Bytes>(),
                                               std::make_unique<Decode_Bytes_AB>()};
    for (auto& codec : codecs) {
        Bytes container = codec->Encode(payload);
        // "picture payload" has 15 bytes, so the container has 21. The next check skips those
        // first six bytes to compare the body alone.
        EXPECT_EQ(container.size(), payload.size() + 6);
        EXPECT_NE(Bytes(container.begin() + 6, container.end()), payload) << "the payload is encoded";
        EXPECT_EQ(codec->Decode(container), payload);
    }
}

TEST_F(DecodeCodecTest, StaticToolFrontEndsUseTheSharedByteCodec) {
    const Bytes payload = ToBytes("picture payload");
    Bytes container = StaticToolBytes::EnCode_BF(payload);
    EXPECT_EQ(Decode_Bytes().Decode(container), payload);
    EXPECT_EQ(StaticToolBytes::DeCode_BF(container), payload);
    // Two bytes are shorter than the six-byte overhead, so there is no container to unwrap.
    EXPECT_EQ(StaticToolBytes::DeCode_BF(Bytes{1, 2}), std::nullopt);
}

TEST_F(DecodeCodecTest, DecodeAgentUnwrapsBundlesOnly) {
    Bytes container = Decode_Bytes().Encode(ToBytes("bundle"));
    DataDecodeAgent* agent = DataDecodeAgent::Instance();
    EXPECT_EQ(agent, DataDecodeAgent::Instance());
    EXPECT_EQ(agent->DecodeBytes(container, NetFileType::Assetbundle), ToBytes("bundle"));
    EXPECT_EQ(agent->DecodeBytes(container, static_cast<NetFileType>(1)), std::nullopt);
    EXPECT_EQ(agent->DecodeBytes({}, NetFileType::Assetbundle), std::nullopt);
}

TEST_F(DecodeCodecTest, AesTextCodecRoundTripsAndRefusesDamagedText) {
    Decode_Str_AES codec;
    std::optional<std::string> encoded = codec.Encode(std::string("{\"gems\":5}"));
    ASSERT_TRUE(encoded);
    EXPECT_NE(*encoded, "{\"gems\":5}");
    EXPECT_EQ(codec.Decode(encoded), "{\"gems\":5}");
    EXPECT_EQ(codec.Decode(std::string("not-a-cipher-text")), std::nullopt);
    EXPECT_EQ(codec.Encode(std::nullopt), std::nullopt);
    EXPECT_EQ(codec.Decode(std::nullopt), std::nullopt);
}

TEST_F(DecodeCodecTest, Base64TextCodecKeepsMissingAndEmptyTexts) {
    Decode_Str_Base64 codec;
    struct Case {
        std::optional<std::string> plain;
        std::optional<std::string> encoded;
    };
    // Missing and empty texts stay distinct in both directions. "hi" has two bytes and needs one
    // padding sign; the last text is two UTF-8 characters of three bytes, and its six bytes fill
    // eight signs without padding.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {std::string(), std::string()},
        {std::string("hi"), std::string("aGk=")},
        {std::string("\xE6\x8B\xBC\xE5\x9B\xBE"), std::string("5ou85Zu+")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codec.Encode(c.plain), c.encoded);
        EXPECT_EQ(codec.Decode(c.encoded), c.plain);
    }
    // Asterisks lie outside the Base64 alphabet.
    EXPECT_EQ(codec.Decode(std::string("***")), std::nullopt);
}

}  // namespace
