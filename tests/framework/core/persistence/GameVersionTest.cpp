/*
 * Checks version comparison and the record of install and last-login versions. GameVersion::Init()
 * sets the running version that the one-argument CompareVersion() measures against, so it comes
 * first in both tests.
 */
#include <gtest/gtest.h>

#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/GameVersion.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Result = GameVersion::VersionCompareResult;

class GameVersionTest : public TestSupport::EngineFixture {
protected:
    GameVersionTest() { TrellTools::Init(); }
};

TEST_F(GameVersionTest, ComparesAgainstTheRunningVersion) {
    GameVersion::Init("2.3.0", true);
    struct Case {
        const char* version;
        Result result;
    };
    // The result places the argument relative to 2.3.0. Parts compare as numbers: 10 is above 3,
    // so 2.10.0 is Bigger, although text order would say otherwise. Fewer than three parts are an
    // Error, a fourth is ignored, and 2.x.1 ranks as Smaller.
    for (const Case& c :
         {Case{"2.2.9", Result::Smaller}, Case{"2.3.0", Result::Equal}, Case{"2.10.0", Result::Bigger},
          Case{"2.3", Result::Error}, Case{"2.x.1", Result::Smaller}, Case{"2.3.0.7", Result::Equal},
          Case{"", Result::Error}}) {
        EXPECT_EQ(GameVersion::CompareVersion(c.version), c.result) << c.version;
    }
    EXPECT_EQ(GameVersion::CompareVersion("1.0.1", "1.0.2"), Result::Smaller);
    EXPECT_EQ(GameVersion::CompareVersion("1.0", "1.0.2"), Result::Error);
}

TEST_F(GameVersionTest, RecordsInstallAndLastLoginVersions) {
    {
        TestSupport::LogCapture log;
        GameVersion::Init("1.0.1", true);
        EXPECT_EQ(GameVersion::InstallGameVersion(), "1.0.1");
        EXPECT_EQ(GameVersion::lastLoginGameVersion(), "1.0.1");
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "用户版本升级"));
    }
    TestSupport::LogCapture log;
    // With false the install version stays at 1.0.1 while the last login moves on, and the upgrade
    // line names both.
    GameVersion::Init("1.0.2", false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "用户版本升级 [1.0.1] ---> [1.0.2]"));
    EXPECT_EQ(GameVersion::InstallGameVersion(), "1.0.1");
    EXPECT_EQ(GameVersion::lastLoginGameVersion(), "1.0.2");

    GameVersion::Init("dev build", false);
    EXPECT_EQ(GameVersion::lastLoginGameVersion(), "dev build");
    // The unparsable text was recorded as it is, but comparing it gives Error even against itself.
    EXPECT_EQ(GameVersion::CompareVersion("dev build"), Result::Error);
}

}  // namespace
