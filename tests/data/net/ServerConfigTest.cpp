/*
 * Checks how server settings get into the ServerConfig singleton, how ServerConfigHelper turns
 * their texts into typed answers, and how the request routine behaves when loading fails. Most
 * data takes the event path: Merge raises the finished-load event, the store takes the keys over
 * and raises a refresh, and the helpers read the result. The last two tests run the routine
 * against a test server instead and move game time on with Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "data/net/ServerConfig.h"
#include "data/net/ServerConfigHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/kernel/RoutineController.h"
#include "tests/data/support/ContentDataFixture.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/LogCapture.h"

namespace PelkoParade::QD {
namespace {

using KestinGame::GameResponse;

// The singleton outlives a single test, so it is reset on both sides: before, so that no earlier
// values are seen, and after, so that none leak out. The derived destructor runs before the base
// fixture's, so the reset happens while that fixture still exists.
class ServerConfigTest : public ContentDataTests::ContentDataFixture {
protected:
    ServerConfigTest() { KavoFramWork::SingletonTestAccess::Reset<ServerConfig>(); }
    ~ServerConfigTest() override { KavoFramWork::SingletonTestAccess::Reset<ServerConfig>(); }

    static void Merge(std::map<std::string, std::string> values) {
        // Called only for its effect: the store must exist before the event is raised, or nobody
        // would be there to take the values.
        ServerConfig::Instance();
        auto args = std::make_shared<KestinGame::FinishLoadGroupConfigArgs>();
        args->globalConfig = std::move(values);
        GameResponse::NetLoad::onFinishLoadGroupConfig.Invoke(args);
    }
};

TEST_F(ServerConfigTest, AnEmptyStoreAnswersTheDefaults) {
    EXPECT_FALSE(ServerConfig::Instance()->isReceivedConfig());
    EXPECT_EQ(ServerConfigHelper::GetPicClassConfig(), std::nullopt);
    EXPECT_EQ(ServerConfigHelper::GetPicClassMap(), std::nullopt);
    // The fallback here is the caller's own argument and not a fixed number, as in the lines
    // around it.
    EXPECT_EQ(ServerConfigHelper::GetOpenInterAdPicNumber(7), 7);
    EXPECT_EQ(ServerConfigHelper::OpenMultiSelectLevelCount(), 3);
    EXPECT_FALSE(ServerConfigHelper::CanShowADFailedInfo());
    EXPECT_FALSE(ServerConfigHelper::GetInterAdABTest_SecondDay());
    EXPECT_EQ(ServerConfigHelper::Get_set_puz_count_before_rate_show(), 2);
    EXPECT_EQ(ServerConfigHelper::Get_set_puz_count_before_notification(), 3);
    EXPECT_EQ(ServerConfigHelper::GetUpdateAppVersionConfig(), "1.0.8");
    EXPECT_EQ(ServerConfigHelper::Get_LevelSelect_Difficulty(), std::nullopt);
}

TEST_F(ServerConfigTest, TypedSettingsReadTheirValuesExactly) {
    Merge({{"multiple_select_unlock", "x"},
           {"set_puz_count_before_rate_show", "0"},
           {"set_puz_count_before_notification", "5"},
           {"set_aderror_events_trans", "On"},
           {"test_inter_start_2nd_day", "B"},
           {"func_btn_consent_reset", "b"},
           {"set_puz_count_ad_show", "4"},
           {"func_update_dlg_lowest_version", ""}});
    // An absent key gives 3 but an unreadable one gives 0, so the default stands in only for a
    // missing value. The rate setting differs: its "0" is present and readable, yet falls back to
    // 2.
    EXPECT_EQ(ServerConfigHelper::OpenMultiSelectLevelCount(), 0) << "present but no whole number";
    EXPECT_EQ(ServerConfigHelper::Get_set_puz_count_before_rate_show(), 2) << "not above 0";
    EXPECT_EQ(ServerConfigHelper::Get_set_puz_count_before_notification(), 5);
    EXPECT_FALSE(ServerConfigHelper::CanShowADFailedInfo()) << "the comparison is exact";
    EXPECT_TRUE(ServerConfigHelper::GetInterAdABTest_SecondDay());
    // Case counts in these switches: "B" turned the one above on, while "b" leaves this one off.
    EXPECT_FALSE(ServerConfigHelper::GetSettingUmpStatus());
    EXPECT_EQ(ServerConfigHelper::GetOpenInterAdPicNumber(7), 4);
    // An empty text is treated like a missing one and gives the default version.
    EXPECT_EQ(ServerConfigHelper::GetUpdateAppVersionConfig(), "1.0.8");
}

TEST_F(ServerConfigTest, AConfigurationMergesKeyByKeyAndRaisesTheRefresh) {
    int refreshes = 0;
    auto subscription =
        GameResponse::Common::onRefreshNetGlobalConfig.Subscribe([&](const auto&) { ++refreshes; });
    Merge({});
    EXPECT_TRUE(ServerConfig::Instance()->isReceivedConfig());
    EXPECT_EQ(refreshes, 1) << "an empty map still counts";
    Merge({{"a", "1"}, {"b", "2"}});
    // Carries only "b", so "a" must survive from the merge before; a store that replaced its whole
    // map would lose it.
    Merge({{"b", "3"}});
    EXPECT_EQ(ServerConfig::Instance()->GetConfig("a"), "1");
    EXPECT_EQ(ServerConfig::Instance()->GetConfig("b"), "3");
    EXPECT_FALSE(ServerConfig::Instance()->ContainKey(""));
    EXPECT_EQ(refreshes, 3);
    // Null arguments are ignored: no refresh is raised and the count stays at 3.
    GameResponse::NetLoad::onFinishLoadGroupConfig.Invoke(nullptr);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ServerConfigTest, TheRequestRoutineRetriesUntilTheServerAnswers) {
    ServerConfig::Instance();
    SetOnline(false);
    KavoFramWork::RoutineController::DoRoutine(ServerConfig::Instance()->Cor_RequestGroupConfig());
    EXPECT_TRUE(ServerConfig::Instance()->groupConfigNetLoading());
    // Sixty steps make one second of game time, so the routine spends twelve seconds without a
    // network and has to stay in its loading state.
    Step(60 * 12);
    ASSERT_TRUE(StartServer());
    SetOnline(true);
    Step(60 * 4);
    EXPECT_TRUE(StepUntil([] { return !ServerConfig::Instance()->groupConfigNetLoading(); }));
    EXPECT_EQ(Server().Bodies("config").size(), 1u) << "sent once the network was back";
    EXPECT_TRUE(ServerConfig::Instance()->isReceivedConfig());
    EXPECT_EQ(ServerConfigHelper::OpenMultiSelectLevelCount(), 3);
    EXPECT_TRUE(ServerConfigHelper::GetPicClassConfig().has_value());
}

// After a failure other than a missing network the next try comes 60 s of game time later: the
// bad body puts "config" into its cool-down, so each later try fails at once and is counted by its
// warning.
TEST_F(ServerConfigTest, AfterAFailureTheRoutineWaitsSixtySeconds) {
    ASSERT_TRUE(StartServer());
    Server().SetHostile({.garbageJson = true});
    TestSupport::LogCapture log;
    // Counts tries by the exact text of the warning. If that message is reworded, the count stays
    // at 0 and the wait below fails.
    auto failures = [&log] {
        const auto entries = log.Entries();
        return std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.text.find("分组配置请求失败，30秒后重试") != std::string::npos;
        });
    };
    KavoFramWork::RoutineController::DoRoutine(ServerConfig::Instance()->Cor_RequestGroupConfig());
    ASSERT_TRUE(StepUntil([&] { return failures() == 1; }));
    // The server answers properly from here on, so the second failure can only come from the
    // cool-down and not from another bad body.
    Server().SetHostile({});
    // 58 seconds and then 4 more bracket the wait: nothing may happen by second 58, and the next
    // try must have failed by second 62.
    Step(60 * 58);
    EXPECT_EQ(failures(), 1) << "no second try within the minute";
    Step(60 * 4);
    EXPECT_EQ(failures(), 2);
    // Still one request, so the second try ended before anything was sent.
    EXPECT_EQ(Server().Bodies("config").size(), 1u);
    EXPECT_TRUE(ServerConfig::Instance()->groupConfigNetLoading());
}

}  // namespace
}  // namespace PelkoParade::QD
