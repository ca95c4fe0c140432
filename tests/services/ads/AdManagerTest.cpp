/*
 * Checks the rules that decide when an ad of the older layer may show and what it answers: the
 * banner poll, the cool-downs, the rewarded video and the checker fed by the server's table. Tests
 * that need a phone install the fake bridge before they create the manager; the others run without
 * one, as on the desktop. Input goes in as static calls, game events or phone messages, and the
 * results are read from listeners, callbacks and cool-down values. Cool-downs move with stepped
 * frames, so the RunFor lengths are chosen just short of and just past each limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/events/GameResponse.h"
#include "services/ads/AdCooldownControl.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdShowChecker.h"
#include "services/seams/JigsawServiceEvents.h"
#include "tests/services/FakeAndroid.h"
#include "tests/services/ServicesFixture.h"

namespace {

using KestinGame::AdCooldownControl;
using KestinGame::AdManager;
using KestinGame::AdShowChecker;
using KestinGame::InterstitialADConfig;

class AdManagerTest : public ServicesTestSupport::ServicesFixture {
protected:
    // The phone bridge, which reports banners, interstitials and videos available.
    void UsePhoneBridge() {
        // The endpoint is set before the component is added, so the bridge has the fake from its
        // first moment. The object must carry kObjectName, the name the video tests address their
        // messages to.
        SDK::SDK_Android::SetEndpoint(m_Endpoint);
        Engine::SceneObject::Create(SDK::SDKManager::kObjectName)->AddComponent<SDK::SDK_Android>();
    }
    // The tests create the manager with AdManager::Instance() before they first use this.
    static AdCooldownControl& Cooldowns() { return *AdManager::cooldownControl(); }

    std::shared_ptr<ServicesTestSupport::FakeAndroidEndpoint> m_Endpoint =
        std::make_shared<ServicesTestSupport::FakeAndroidEndpoint>();
};

TEST_F(AdManagerTest, ThePollReportsBannersOnceAboutThreeSecondsAfterStartAndThenOnlyChanges) {
    UsePhoneBridge();
    AdManager::Instance();
    std::vector<std::pair<float, bool>> reports;
    // Each report is kept with its game time, so one entry after 12 s proves both the moment of
    // the first report and that an unchanged state is not reported again.
    AdManager::AddBannerADChangedListener(AdManager::Listener::From(
        [&reports](const bool& ready) { reports.emplace_back(Engine::Time::GetTime(), ready); }));
    RunFor(12.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].second);
    EXPECT_NEAR(reports[0].first, 3.0f, 0.1f);
}

TEST_F(AdManagerTest, OnTheDesktopBannersAreNeverReported) {
    AdManager::Instance();
    int reports = 0;
    AdManager::AddBannerADChangedListener(AdManager::Listener::From([&reports](const bool&) { ++reports; }));
    // Runs well past the 3 s at which the phone bridge gets its first report, so a count of zero
    // is not just an early look.
    RunFor(12.0f);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(AdManager::CanShowBannerAD());
}

// A system window opens: 30 s of additional interstitial cool-down; a second one 10 s later sets
// the remaining time back to 30 s, never to the sum.
TEST_F(AdManagerTest, SystemWindowsStartTheAdditionalCooldownAtTheLargerOfTheTimes) {
    UsePhoneBridge();
    AdManager::Instance();
    Step();
    EXPECT_TRUE(AdManager::CanShowInterstitialAD());
    SDK::SDKManager::Instance()->OpenUrl("https://pelko-jigsaw.example/help");
    EXPECT_FALSE(AdManager::CanShowInterstitialAD());
    EXPECT_TRUE(AdManager::CanShowInterstitialAD(true)) << "the cool-down may be ignored";
    RunFor(10.0f);
    SDK::SDKManager::Instance()->TurnToRate();
    // 20 s of the first window's time were left here: the larger of 20 and 30 is taken, not their
    // sum of 50.
    EXPECT_NEAR(Cooldowns().GetAdditionalRemaining(), 30.0f, 0.01f);
    RunFor(29.8f);
    // IsCooldown_ answers true once the time has run out and false while it still counts. After
    // 29.8 s there is 0.2 s left; the next 0.3 s pass the limit.
    EXPECT_FALSE(Cooldowns().IsCooldown_InterstitialAD());
    RunFor(0.3f);
    EXPECT_TRUE(Cooldowns().IsCooldown_InterstitialAD());
    EXPECT_TRUE(AdManager::CanShowInterstitialAD());
}

TEST_F(AdManagerTest, CooldownsCountScaledTimeAndStandStillWhileTheGameIsPaused) {
    AdManager::Instance();
    Step();
    Cooldowns().cooldownTime_InterstitialAD = 2.0f;
    Cooldowns().StartCooldown_InterstitialAD();
    Engine::Time::SetTimeScale(0.0f);
    // RunFor counts frames, here 300, and not game time, so it ends even with the time scale at
    // zero. The full 2 s must still be left afterwards.
    RunFor(5.0f);
    EXPECT_FALSE(Cooldowns().IsCooldown_InterstitialAD());
    Engine::Time::SetTimeScale(1.0f);
    RunFor(1.9f);
    EXPECT_FALSE(Cooldowns().IsCooldown_InterstitialAD());
    RunFor(0.2f);
    EXPECT_TRUE(Cooldowns().IsCooldown_InterstitialAD());

    EXPECT_FLOAT_EQ(Cooldowns().cooldownTime_OpenAD, 30.0f);
    Cooldowns().StartCooldown_OpenAD();
    RunFor(29.9f);
    EXPECT_FALSE(Cooldowns().IsCooldown_OpenAD());
    RunFor(0.2f);
    EXPECT_TRUE(Cooldowns().IsCooldown_OpenAD());

    // A negative period ends at once. The checker sets the same -1 while it has no table, so no
    // table means no waiting.
    Cooldowns().cooldownTime_InterstitialAD = -1.0f;
    Cooldowns().StartCooldown_InterstitialAD();
    EXPECT_TRUE(Cooldowns().IsCooldown_InterstitialAD()) << "no period, no cool-down";
}

// The rewarded video of the older layer answers through the phone's messages: a completion is a
// reward; a failure is none, unless the show was allowed to elapse and 25 s have passed.
struct VideoCase {
    const char* name;
    const char* message;
    // Passed to WatchVideoAD; it lets a late failure count as watched.
    bool openElapse;
    float secondsBeforeAnswer;
    bool rewarded;
};

// Takes the bridge helpers from the fixture and the case from the parameter interface.
class AdManagerVideoTest : public AdManagerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(AdManagerVideoTest, TheVideoAnswerComesFromThePhonesMessage) {
    const VideoCase& c = GetParam();
    UsePhoneBridge();
    AdManager::Instance();
    Step();
    std::vector<bool> answers;
    int failures = 0;
    // Expected only when no reward is given: a failure that counts as a reward must not also reach
    // this callback.
    AdManager::Instance()->onRewardVideoPlayFailed = [&failures] { ++failures; };
    AdManager::WatchVideoAD(c.openElapse, [&answers](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_TRUE(AdManager::IsBackFromVideoAD()) << "a video is on screen";
    RunFor(c.secondsBeforeAnswer);
    ASSERT_TRUE(SDK::SDKManager::ReceiveMessage(SDK::SDKManager::kObjectName, c.message, "args"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], c.rewarded);
    EXPECT_EQ(failures, c.rewarded ? 0 : 1);
    // The repeated message is still accepted, so the unchanged answer count shows that the
    // callback is gone and not that the message was lost.
    ASSERT_TRUE(SDK::SDKManager::ReceiveMessage(SDK::SDKManager::kObjectName, c.message, "again"));
    EXPECT_EQ(answers.size(), 1u) << "the callbacks are cleared after the answer";
}

// 26 s and 20 s lie on either side of the 25 s limit. The plain failure waits 30 s and still gives
// nothing, so time alone is not enough without openElapse.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdManagerVideoTest,
    ::testing::Values(VideoCase{"Completed", "onVideoComplete", false, 1.0f, true},
                      VideoCase{"Failed", "onVideoFailed", false, 30.0f, false},
                      VideoCase{"FailedAfterTheElapseTime", "onVideoFailed", true, 26.0f, true},
                      VideoCase{"FailedBeforeTheElapseTime", "onVideoFailed", true, 20.0f, false}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

struct TableCase {
    const char* name;
    const char* text;
    // Rows of finished-picture threshold and cool-down in seconds, in the order of the text.
    std::vector<InterstitialADConfig> table;
    // Pairs of a finished-picture count and the cool-down expected for it.
    std::vector<std::pair<int, int>> lookups;
};

class InterstitialTableTest : public ServicesTestSupport::ServicesFixture,
                              public ::testing::WithParamInterface<TableCase> {};

TEST_P(InterstitialTableTest, TheServerTextGivesTheCooldownTable) {
    AdShowChecker& checker = *AdShowChecker::Instance();
    // Seeds a known table first. Text with usable rows must replace it entirely, and text without
    // any must leave {1, 45} standing.
    checker.ParseInterstitialConfig(std::string("1,45"));
    checker.ParseInterstitialConfig(std::string(GetParam().text));
    EXPECT_EQ(checker.GetConfigList(), GetParam().table);
    for (auto [count, cooldown] : GetParam().lookups) {
        EXPECT_EQ(checker.LookupCooldown(count), cooldown) << count << " finished pictures";
    }
}

// The lookup scans from the last row for a threshold not above the count and falls back to the
// first row. With "0,90|5,60", 4 skips the row of 5 and gets 90, while 5 gets 60. With
// "5,60|0,90", 9 meets the row of 0 first and gets 90. Row order in the server's text therefore
// matters, as the table is not sorted.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialTableTest,
    ::testing::Values(
        TableCase{"ThresholdsInOrder", "0,90|5,60", {{0, 90}, {5, 60}}, {{4, 90}, {5, 60}, {30, 60}}},
        TableCase{"TheScanFromTheEndMeetsZeroFirst", "5,60|0,90", {{5, 60}, {0, 90}}, {{0, 90}, {9, 90}}},
        TableCase{"BelowEveryThresholdTheFirstRowApplies", "5,60", {{5, 60}}, {{0, 60}, {9, 60}}},
        TableCase{"LettersReadZeroAndNegativesAreSkipped", "a,b|3,-5", {{0, 0}}, {{4, 0}}},
        TableCase{"EmptyPartsAreDropped", "|0,90||20,30|", {{0, 90}, {20, 30}}, {{25, 30}}},
        TableCase{"TextWithoutRowsKeepsTheTable", "||", {{1, 45}}, {{0, 45}}},
        TableCase{"PartsWithoutTwoPiecesAreSkipped", "7|1,2,3|4,40", {{4, 40}}, {{5, 40}}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// The checker counts finished pictures from data-init on and sets the interstitial cool-down from
// the server's table for the real count; a deleted picture lowers only the real count.
TEST_F(AdManagerTest, TheInterstitialCheckerFollowsFinishedPicturesAndTheServerTable) {
    AdManager::Instance();
    AdShowChecker& checker = *AdShowChecker::Instance();
    Step();
    Data().finishPicCount = 4;
    // Set before data-init but without effect until the refresh event below, which is when the
    // checker reads the server's values.
    Data().serverConfig = {{"set_ad_cd_time", "0,90|5,60"}, {"set_puz_count_ad_show", "5"}};
    KestinGame::GameResponse::Common::onDataInitFinish.Invoke(
        std::make_shared<KestinGame::DataInitFinishArgs>());
    EXPECT_EQ(checker.GetCurrentFinishPicCount(), 4);
    EXPECT_FLOAT_EQ(Cooldowns().cooldownTime_InterstitialAD, -1.0f) << "no table yet";
    EXPECT_TRUE(checker.AllowShowInterstitialAD()) << "4 of the default 3";

    KestinGame::GameResponse::Common::onRefreshNetGlobalConfig.Invoke(
        std::make_shared<KestinGame::RefreshNetGlobalConfigArgs>());
    EXPECT_EQ(checker.GetInterStart(), 5);
    EXPECT_FALSE(checker.AllowShowInterstitialAD());
    EXPECT_FLOAT_EQ(Cooldowns().cooldownTime_InterstitialAD, 90.0f);

    // The checker adds this picture itself, as the data facade still says 4. The count of 5
    // reaches the second row and also meets the start threshold of 5, so reaching it is enough.
    KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Invoke();
    EXPECT_FLOAT_EQ(Cooldowns().cooldownTime_InterstitialAD, 60.0f);
    EXPECT_TRUE(checker.AllowShowInterstitialAD());
    KestinGame::GameResponse::Data::onDeletePicture.Invoke(std::make_shared<KestinGame::DeletePictureArgs>());
    EXPECT_EQ(checker.GetCurrentFinishPicCount(), 5);
    EXPECT_EQ(checker.GetRealCurrentFinishPicCount(), 4);
    // The real count of 4 falls back to the first row's 90 s, although the other count stays at 5.
    EXPECT_FLOAT_EQ(Cooldowns().cooldownTime_InterstitialAD, 90.0f);
    KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Invoke();
    EXPECT_EQ(checker.GetCurrentFinishPicCount(), 6);
    EXPECT_EQ(checker.GetRealCurrentFinishPicCount(), 5);

    // Assigning the map drops set_ad_cd_time as well, so this one refresh brings both an
    // unreadable threshold and a missing table.
    Data().serverConfig = {{"set_puz_count_ad_show", "many"}, {"test_inter_start_2nd_day", "B"}};
    Data().retentionDays = 2;
    KestinGame::GameResponse::Common::onRefreshNetGlobalConfig.Invoke(
        std::make_shared<KestinGame::RefreshNetGlobalConfigArgs>());
    EXPECT_EQ(checker.GetInterStart(), 5) << "a value that is no number keeps the threshold";
    EXPECT_EQ(checker.GetConfigList().size(), 2u) << "a missing table keeps the table";
    EXPECT_TRUE(checker.AllowShowInterstitialAD());
}

}  // namespace
