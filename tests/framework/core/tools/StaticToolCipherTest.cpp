/*
 * Runs text through the AES and Base64 helpers in both directions and checks that malformed input
 * gives an empty optional instead of an exception.
 */
#include <gtest/gtest.h>

#include "framework/core/tools/StaticTool.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KavoFramWork::StaticTool;

class StaticToolCipherTest : public TestSupport::EngineFixture {};

TEST_F(StaticToolCipherTest, AesTextRoundTripsAndRejectsGarbage) {
    std::string secret = StaticTool::Encrypt_AES("{\"gems\": 30}");
    EXPECT_NE(secret, "{\"gems\": 30}");
    EXPECT_EQ(StaticTool::Decrypt_AES(secret), "{\"gems\": 30}");
    TestSupport::LogCapture log;
    EXPECT_EQ(StaticTool::Decrypt_AES("not a cipher text"), std::nullopt);
}

TEST_F(StaticToolCipherTest, Base64TextKeepsEmptyAndRejectsGarbage) {
    EXPECT_EQ(StaticTool::Encrypt_Base64(""), "");
    // The last letter takes two bytes in UTF-8, so 8 bytes become 12 characters with one padding
    // sign.
    EXPECT_EQ(StaticTool::Encrypt_Base64("Pelko ü"), "UGVsa28gw7w=");
    EXPECT_EQ(StaticTool::Decrypt_Base64("UGVsa28gw7w="), "Pelko ü");
    EXPECT_EQ(StaticTool::Decrypt_Base64(""), "");
    // The capture must exist before the failing call, or the error would not be recorded.
    TestSupport::LogCapture log;
    EXPECT_EQ(StaticTool::Decrypt_Base64("***"), std::nullopt);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Decrypt_Base64"));
}

}  // namespace
