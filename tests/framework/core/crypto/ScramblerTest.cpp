/*
 * Tests the name scrambler, the XOR step and the Base64 decoder, and the setting that replaces the
 * scrambler's key. The scrambler has to be stable, because its output is used for folder and file
 * names that must be found again. The XOR tests compare against a plain byte-by-byte calculation,
 * and rely on DoXOR changing the vector it is given and handing it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/crypto/XORHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

TEST(ScramblerTest, NamesRoundTripAndAreStable) {
    for (std::string name : {"PlayerSave", "Record", "ä名字/x", ""}) {
        std::string scrambled = StringHelper::Encrypt(name);
        EXPECT_EQ(scrambled, StringHelper::Encrypt(name));
        EXPECT_EQ(StringHelper::Decrypt(scrambled), name);
    }
    // Scrambling keeps the number of bytes and Base64 does the rest: ten bytes make three full
    // groups and one of a single byte, so 16 characters ending in "==".
    std::string tenBytes = StringHelper::Encrypt("0123456789");
    EXPECT_EQ(tenBytes.size(), 16u);
    EXPECT_EQ(tenBytes.substr(14), "==");
    EXPECT_EQ(StringHelper::Decrypt("not base64!"), std::nullopt);
}

// Scrambled names become folder and file names; a "/" would split them into sub-folders.
TEST(ScramblerTest, NoFixedNameScramblesToATextWithASlash) {
    // The Base64 alphabet contains "/", so whether one turns up depends on the name and the key. A
    // new fixed name belongs in the list that matches how often it is scrambled, and a changed key
    // puts all of these names to the test again.
    const std::vector<std::string> folders = {"NetConfig",  "picNetConfig", "NetImageIcon", "PicTex",
                                              "PlayerSave", "Jpic",         "Record"};
    const std::vector<std::string> scrambledTwice = {"PlayerSaveData", "UserPropSaveData", "DailyRewardData",
                                                     "__DirtyData",    "LanguageData",     "MD5ConfigData",
                                                     "NetAssetData"};
    const std::vector<std::string> scrambledOnce = {"GuideData",
                                                    "__PicClassConfig",
                                                    "__GalleryPictureConfig",
                                                    "__CategoryDataJsonKey",
                                                    "__NetDailyPictureListConfigJsonKey",
                                                    "__DailyPictureConfigJsonKey",
                                                    "__SpecifiedPictureConfigJsonKey",
                                                    "__NetBannerDataProxy",
                                                    "drt",
                                                    "irt",
                                                    "__IapMapConfig"};
    for (const std::string& name : folders) {
        EXPECT_EQ(StringHelper::Encrypt(name).find('/'), std::string::npos) << name;
    }
    for (const std::string& name : scrambledOnce) {
        EXPECT_EQ(StringHelper::Encrypt(name).find('/'), std::string::npos) << name;
    }
    for (const std::string& name : scrambledTwice) {
        // Only the text after the second pass is checked; the one in between may contain a slash.
        EXPECT_EQ(StringHelper::Encrypt(StringHelper::Encrypt(name)).find('/'), std::string::npos) << name;
    }
}

TEST(ScramblerTest, ByteXorIsItsOwnInverse) {
    Bytes empty;
    // An empty vector has to come back empty, without a read of its first byte.
    EXPECT_TRUE(XORHelper::DoXOR(empty).empty());
    Bytes one = {0x00};
    XORHelper::DoXOR(one);
    // The vector itself was changed, and 0 XOR k is k, so the first key byte appears.
    EXPECT_EQ(one, Bytes{XORHelper::Key()[0]});
    Bytes data = {1, 2, 3, 250, 251};
    Bytes copy = data;
    // The inner call returns the vector it changed, so both passes work on copy and cancel out.
    XORHelper::DoXOR(XORHelper::DoXOR(copy));
    EXPECT_EQ(copy, data);

    Bytes keyed = {1, 2, 3};
    // The key starts over after its last byte: 1 ^ 0xF0 = 0xF1, 2 ^ 0x0F = 0x0D, 3 ^ 0xF0 = 0xF3.
    EXPECT_EQ(XORHelper::DoXOR(keyed, Bytes{0xF0, 0x0F}), (Bytes{0xF1, 0x0D, 0xF3}));
    // The expected bytes are those of the line before, because keyed was changed in place there.
    EXPECT_EQ(XORHelper::DoXOR(keyed, Bytes{}), (Bytes{0xF1, 0x0D, 0xF3})) << "no key changes nothing";
}

// The bytes go by blocks of whole keys: every length around a block's edge, for keys that divide
// the block and keys that do not, must match the byte-by-byte form.
TEST(ScramblerTest, ByteXorMatchesTheKeyRepeatedByteByByte) {
    // Lengths 1 and 64 divide 64, while 3, 7 and 65 do not. Zero must stay out of this list, as
    // the expected bytes are taken modulo the key length.
    for (std::size_t keyLength : {1u, 3u, 7u, 64u, 65u}) {
        Bytes key(keyLength);
        for (std::size_t i = 0; i < keyLength; ++i) {
            // The step of 37 is odd, so the bytes of a key up to 256 long all differ, and a key
            // that slips by one position changes the result.
            key[i] = static_cast<std::uint8_t>(0x5a + 37 * i);
        }
        for (std::size_t length : {0u, 1u, 63u, 64u, 65u, 66u, 129u, 200u, 1000u}) {
            Bytes data(length);
            Bytes expected(length);
            for (std::size_t i = 0; i < length; ++i) {
                data[i] = static_cast<std::uint8_t>(i * 13);
                // Worked out before DoXOR runs, which overwrites data. For key length 3, byte 64
                // takes key[1].
                expected[i] = static_cast<std::uint8_t>(data[i] ^ key[i % keyLength]);
            }
            EXPECT_EQ(XORHelper::DoXOR(data, key), expected) << "key " << keyLength << ", length " << length;
        }
    }
}

class KeySettingTest : public TestSupport::EngineFixture {};

TEST_F(KeySettingTest, KeysComeFromSettingsAndFallBackOnBadValues) {
    // Taken before the setting is touched, as the value to compare the later results with.
    std::string builtIn = StringHelper::Encrypt("Record");
    GetRuntime().GetSettings().Set(StringHelper::kKeySetting, "010203");
    // The setting is read as hex, two digits to a byte, and takes effect without a restart.
    EXPECT_EQ(StringHelper::Key(), (Bytes{1, 2, 3}));
    EXPECT_NE(StringHelper::Encrypt("Record"), builtIn);
    GetRuntime().GetSettings().Set(StringHelper::kKeySetting, "zz");
    // A value that is not hex brings back the built-in key, not the 010203 that was set before it.
    EXPECT_EQ(StringHelper::Encrypt("Record"), builtIn);
}

TEST(Base64Test, StrictDecoding) {
    EXPECT_EQ(Base64::Encode(std::string_view("abc")), "YWJj");
    EXPECT_EQ(Base64::Decode("YWI="), ToBytes("ab"));
    EXPECT_EQ(Base64::Decode(""), Bytes{});
    // In order: missing padding, padding inside a group, too much padding, a space, and a line
    // break after a complete group. A lenient decoder would let some of these through.
    for (const char* bad : {"YWJ", "YW=j", "Y===", "YW J", "YWJj\n"}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
    }
}

}  // namespace
