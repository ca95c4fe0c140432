/*
 * Checks how remote values reach the game's settings at start-up and what happens when they do
 * not. Most tests script the shared client, start the routine on a host component and advance game
 * time; the start-up then ends either through the announced copy of the values or through its 7 s
 * limit. Settings keep their defaults for values that are missing, malformed or late.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "services/bridge/ConfigValue.h"
#include "services/bridge/JigsawConfig.h"
#include "services/bridge/RemoteConfigClient.h"
#include "services/bridge/RemoteConfigStartup.h"
#include "services/bridge/RemoteConfigWrapper.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KestinGame::RemoteConfigWrapper;
using RemoteConfigSdk::ConfigValue;
using RemoteConfigSdk::RemoteConfigClient;
using Trell::Jigsaw::JigsawConfig;

// Runs the start-up step as the data loader does and notes when it has ended.
class StartupHost final : public Engine::Behaviour {
public:
    bool done = false;
    float doneAt = -1.0f;

    void Begin() { StartRoutine(Run()); }

private:
    Engine::Routine Run() {
        co_await KestinGame::RemoteConfigStartup::Run();
        done = true;
        doneAt = Engine::Time::GetTime();
    }
};

class RemoteConfigTest : public ServicesTestSupport::ServicesFixture {
protected:
    static RemoteConfigClient& Client() { return RemoteConfigClient::DefaultInstance(); }
    StartupHost& StartUp() {
        auto* host = Engine::SceneObject::Create("Loader")->AddComponent<StartupHost>();
        host->Begin();
        return *host;
    }
    static JigsawConfig& Values() { return *JigsawConfig::Instance(); }
};

TEST_F(RemoteConfigTest, WithoutRemoteValuesTheDefaultsHold) {
    TestSupport::LogCapture log;
    StartupHost& host = StartUp();
    // 1 s is far below the 7 s limit, so being done by now means that the fetch has ended and not
    // that the wait ran out.
    RunFor(1.0f);
    ASSERT_TRUE(host.done);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "enter success"));
    EXPECT_EQ(Values().GetHintDefaultValue(), 2);
    EXPECT_EQ(Values().GetFreeAdCount(), 2);
    EXPECT_EQ(Values().GetBannerRefreshTime(), 35);
    EXPECT_EQ(Client().GetLastCacheExpiry(), 0.0) << "no cached fetch is reused";
}

// Remote values are taken when they are integers 0..2147483647; anything else keeps the default.
struct ValueCase {
    const char* name;
    const char* text;
    // The default is 2 and no accepted case yields 2, so an expected 2 means that the text was
    // refused.
    int expected;
};

class RemoteValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RemoteValueTest, FreeAdTakesOnlyValuesInTheInt32Range) {
    Client().SetServiceValues({{"free_ad", GetParam().text}});
    StartupHost& host = StartUp();
    RunFor(1.0f);
    ASSERT_TRUE(host.done);
    EXPECT_EQ(Values().GetFreeAdCount(), GetParam().expected);
}

// 2147483648 is one above the range. 4294967301 is 2^32 + 5 and would turn into 5 if only its low
// 32 bits were kept, so it shows that the range is checked before the value is narrowed.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteValueTest,
                         ::testing::Values(ValueCase{"Zero", "0", 0}, ValueCase{"Five", "5", 5},
                                           ValueCase{"Negative", "-1", 2},
                                           ValueCase{"Int32Max", "2147483647", 2147483647},
                                           ValueCase{"BeyondInt32", "2147483648", 2},
                                           ValueCase{"WouldWrapToASmallValue", "4294967301", 2},
                                           ValueCase{"NoNumber", "two", 2}, ValueCase{"Fraction", "1.5", 2},
                                           ValueCase{"Blanks", " 7 ", 7}, ValueCase{"Empty", "", 2}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RemoteConfigTest, EveryKeyHasItsOwnField) {
    // Each number differs from its default (2, 2 and 35) and from the others, so a swapped key
    // would show.
    Client().SetServiceValues(
        {{"hint_count", "5"}, {"free_ad", "0"}, {"banner_refresh", "50"}, {"other", "9"}});
    StartupHost& host = StartUp();
    RunFor(1.0f);
    ASSERT_TRUE(host.done);
    EXPECT_EQ(Values().GetHintDefaultValue(), 5);
    EXPECT_EQ(Values().GetFreeAdCount(), 0);
    EXPECT_EQ(Values().GetBannerRefreshTime(), 50);
}

// The service answers after 10 s: start-up goes on after 7 s with the defaults, and the values
// that arrive later are not applied.
TEST_F(RemoteConfigTest, AServiceThatDoesNotAnswerIsLeftAfterSevenSeconds) {
    Client().SetServiceValues({{"hint_count", "9"}});
    Client().SetDelay(10.0f);
    TestSupport::LogCapture log;
    StartupHost& host = StartUp();
    // 6.9 s and then 7.2 s lie on either side of the limit.
    RunFor(6.9f);
    EXPECT_FALSE(host.done);
    RunFor(0.3f);
    ASSERT_TRUE(host.done);
    EXPECT_NEAR(host.doneAt, 7.0f, 5.0f / 60.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "enter timeout"));
    EXPECT_EQ(Values().GetHintDefaultValue(), 2);
    // The answer comes at about 10 s, well within this run: the wrapper then holds it, but the
    // settings have stopped taking values once start-up has gone on.
    RunFor(40.0f);
    ASSERT_TRUE(RemoteConfigWrapper::Instance()->GetTargetRemoteValue("hint_count").has_value());
    EXPECT_EQ(Values().GetHintDefaultValue(), 2);
}

// A failed fetch still activates and copies what the client holds and announces it.
TEST_F(RemoteConfigTest, AFailedFetchStillAnnouncesTheCopy) {
    Client().SetServiceValues({{"hint_count", "9"}});
    Client().SetFetchFails(true);
    TestSupport::LogCapture log;
    StartupHost& host = StartUp();
    RunFor(1.0f);
    ASSERT_TRUE(host.done);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "enter success"));
    // The service's 9 never reached the client, so the copy brings nothing and the default stays.
    EXPECT_EQ(Values().GetHintDefaultValue(), 2);
    EXPECT_EQ(Client().GetServiceFetchCount(), 1);
}

TEST_F(RemoteConfigTest, ReadingTheValuesFailingLeavesStartUpToTheTimeOut) {
    // If the values cannot be listed the copy is not announced, and only the limit ends the wait:
    // not done at 6.5 s, done by 7.5 s.
    Client().SetEnumerationFails(true);
    StartupHost& host = StartUp();
    RunFor(6.5f);
    EXPECT_FALSE(host.done);
    RunFor(1.0f);
    EXPECT_TRUE(host.done);
}

TEST_F(RemoteConfigTest, AnEmptyKeyReadsNothingEvenWhenTheCopyHoldsOne) {
    Client().SetServiceValues({{"", "1"}, {"free_ad", "3"}});
    // Creating the wrapper is enough to start a fetch, so the service values have to be set before
    // this call.
    RemoteConfigWrapper* wrapper = RemoteConfigWrapper::Instance();
    RunFor(1.0f);
    EXPECT_EQ(wrapper->GetTargetRemoteValue(""), std::nullopt);
    EXPECT_EQ(wrapper->GetTargetRemoteValue("free_ad"), ConfigValue("3"));
    EXPECT_EQ(wrapper->GetTargetRemoteValue("hint_count"), std::nullopt);
}

}  // namespace
