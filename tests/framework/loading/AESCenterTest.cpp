/*
 * Checks the encryption of server replies: the round trip, the refusal of damaged bodies and the
 * choice of key. A body is the Base64 text of a 16-byte IV followed by the cipher blocks, and the
 * tests cut or alter those decoded bytes. The key comes from the runtime's settings unless the
 * caller passes one, and a refusal is an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/core/crypto/Base64.h"
#include "framework/loading/AESCenter.h"
#include "framework/loading/StringExtension.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;

class AESCenterTest : public TestSupport::EngineFixture {};

TEST_F(AESCenterTest, RepliesRoundTripWithAFreshIvEachTime) {
    std::string text = "{\"gallery\":[1,2,3],\"name\":\"\xC3\xBC\"}";
    std::optional<std::string> first = StringExtension::EncryptServer(text);
    std::optional<std::string> second = StringExtension::EncryptServer(text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(StringExtension::DecryptServer(*first), text);
    EXPECT_EQ(StringExtension::DecryptServer(*second), text);
    Bytes a = *Base64::Decode(*first);
    Bytes b = *Base64::Decode(*second);
    // The first 16 decoded bytes are the IV. Equal ones would make the two bodies of this one text
    // identical.
    EXPECT_NE(Bytes(a.begin(), a.begin() + 16), Bytes(b.begin(), b.begin() + 16));

    std::optional<std::string> empty = AESCenter::Encrypt("");
    ASSERT_TRUE(empty);
    // Padding adds a whole block even to an empty text: 16 bytes of IV + 16 of padding = 32.
    EXPECT_EQ(Base64::Decode(*empty)->size(), 32u);
    EXPECT_EQ(AESCenter::Decrypt(*empty), "");
}

TEST_F(AESCenterTest, DamagedRepliesAndBadKeysAnswerNoneWithoutTheKeyInTheLog) {
    std::string body = *AESCenter::Encrypt("secret reply");
    Bytes raw = *Base64::Decode(body);
    raw.back() ^= 0x55;  // breaks the padding of the last block
    struct Case {
        const char* name;
        std::string body;
    };
    // The second body ends after its IV and has no cipher block, so it is refused, unlike the
    // 32-byte body of an empty text. The third has 23 bytes, an IV and 7 bytes of a block.
    Case cases[] = {
        {"not Base64", "**not base64**"},
        {"IV only", Base64::Encode(Bytes(16, 1))},
        {"not whole blocks", Base64::Encode(Bytes(16 + 7, 1))},
        {"bad padding", Base64::Encode(raw)},
    };
    for (const Case& test : cases) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(AESCenter::Decrypt(test.body)) << test.name;
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(entry.text.find(AESCenter::kDefualtServerAESKey), std::string::npos);
        }
    }

    GetRuntime().GetSettings().Set(AESCenter::kKeySetting, "fifteen-chars!!");
    EXPECT_FALSE(AESCenter::Decrypt(body)) << "a 15-byte key is no AES key";
    EXPECT_FALSE(AESCenter::Encrypt("x"));
    // 32 characters select AES-256. The new setting holds from the next call on.
    GetRuntime().GetSettings().Set(AESCenter::kKeySetting, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(AESCenter::Decrypt(body)) << "another key";
    EXPECT_EQ(AESCenter::Decrypt(*AESCenter::Encrypt("256-bit key")), "256-bit key");
}

TEST_F(AESCenterTest, AKeyGivenByTheCallerStandsInForTheSetting) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    std::optional<std::string> body = AESCenter::Encrypt("served reply", key);
    ASSERT_TRUE(body);
    EXPECT_EQ(AESCenter::Decrypt(*body, key), "served reply");
    EXPECT_FALSE(AESCenter::Decrypt(*body)) << "the setting's key is another one";
    GetRuntime().GetSettings().Set(AESCenter::kKeySetting, key);
    EXPECT_EQ(AESCenter::Decrypt(*body), "served reply");
    // A given key of a wrong length fails; it does not fall back to the valid key in the setting.
    EXPECT_FALSE(AESCenter::Encrypt("x", "short"));
}

}  // namespace
