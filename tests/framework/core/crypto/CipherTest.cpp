/*
 * Tests the two ciphers for the properties their callers rely on: equal input and key give equal
 * ciphertext, the text reads back, and unusable input gives an empty optional instead of an
 * exception. StringEncrypt takes its key bytes straight from the password and wraps the result in
 * Base64, while AesEncryption works on raw bytes.
 */
#include <gtest/gtest.h>

#include "framework/core/crypto/AesEncryption.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/SExtensions.h"
#include "framework/core/crypto/StringEncrypt.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;

// Short passwords are filled up with zero bytes and long ones are cut: "ab" gets 14 zeros, and the
// 19 characters of the second password lose their last three.
TEST(StringEncryptTest, CipherKeyIsTheFirstSixteenBytesZeroFilled) {
    Bytes fifteen = StringEncrypt::CipherKey("Hn3Ks~uYt8RwJp2");
    // An ASSERT, because the next lines index up to 15.
    ASSERT_EQ(fifteen.size(), 16u);
    EXPECT_EQ(fifteen[14], '2');
    EXPECT_EQ(fifteen[15], 0);
    EXPECT_EQ(StringEncrypt::CipherKey("0123456789abcdefXYZ"), ToBytes("0123456789abcdef"));
    EXPECT_EQ(StringEncrypt::CipherKey("ab"), (Bytes{'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(StringEncryptTest, FixedKeyGivesFixedCiphertextThatReadsBack) {
    std::string text = "{\"gems\":30,\"name\":\"Zoë\"}";
    std::string encrypted = StringEncrypt::Encrypt(text, "Hn3Ks~uYt8RwJp2");
    EXPECT_EQ(encrypted, StringEncrypt::Encrypt(text, "Hn3Ks~uYt8RwJp2"));
    // Padding adds 1 to 16 bytes, so a text of whole blocks still grows by one. This text has 25
    // bytes, the ë taking two, which gives 16 * (1 + 1) = 32.
    EXPECT_EQ(Base64::Decode(encrypted)->size(), 16u * (text.size() / 16 + 1));
    EXPECT_EQ(StringEncrypt::Decrypt(encrypted, "Hn3Ks~uYt8RwJp2"), text);
    // Only the first 16 bytes of a password count.
    EXPECT_EQ(SExtensions::Encrypt(text, "0123456789abcdefA"),
              SExtensions::Encrypt(text, "0123456789abcdefB"));
}

// Empty input gives an empty string, while a failed decryption gives nullopt, so callers can tell
// the two apart.
TEST(StringEncryptTest, EmptyAndFailedInputs) {
    EXPECT_EQ(StringEncrypt::Encrypt("", "key"), "");
    EXPECT_EQ(StringEncrypt::Encrypt("text", ""), "");
    EXPECT_EQ(StringEncrypt::Decrypt("", "key"), "");

    std::string encrypted = StringEncrypt::Encrypt("some record text", "right key");
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& bad : {Case{"wrong key", encrypted}, Case{"not base64", "%%%"},
                            Case{"no whole block", Base64::Encode(std::string_view("short"))},
                            Case{"cut short", encrypted.substr(0, encrypted.size() - 4) + "===="}}) {
        TestSupport::LogCapture log;
        // The name also chooses the key. If it were changed in the list only, that case would
        // decrypt with the right key and succeed.
        std::string key = std::string(bad.name) == "wrong key" ? "other key" : "right key";
        EXPECT_EQ(StringEncrypt::Decrypt(bad.text, key), std::nullopt) << bad.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Decrypt() failed")) << bad.name;
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, key)) << "the key is never logged";
    }
}

TEST(AesEncryptionTest, PasswordDerivedCipherRoundTrips) {
    Bytes plaintext;
    // The values run from 255 down to 0 and start again at i = 256. A length of 300 is not a
    // multiple of 16, so the last block is partly filled.
    for (int i = 0; i < 300; ++i) {
        plaintext.push_back(static_cast<std::uint8_t>(255 - i % 256));
    }
    AesEncryption first("tool password");
    AesEncryption second("tool password");
    Bytes ciphertext = first.Encrypt(plaintext);
    // Two objects made from one password have to agree, so data written by one can be read by
    // another.
    EXPECT_EQ(ciphertext, second.Encrypt(plaintext));
    EXPECT_EQ(second.Decrypt(ciphertext), plaintext);
    // Asks only that the plaintext does not come back, whatever the result is.
    EXPECT_NE(AesEncryption("other").Decrypt(ciphertext), plaintext);
}

}  // namespace
