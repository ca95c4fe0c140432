/*
 * Runs the ad control against a scripted ads backend and simulated 60-frame seconds, then reads
 * the results from the backend's load log, the preference store and captured log lines. A test
 * scripts outcomes or seeds a saved tier first, starts the ads, and then advances time by frames
 * or seconds so that loads, retries and callbacks can happen. The control and the backend are
 * reached through global accessors, so the fixture's helpers and the test bodies act on the same
 * objects. Time comparisons allow one and a half frames, because events are only seen at frame
 * boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/events/UIBridge.h"
#include "services/ads/AdDefineForRanked.h"
#include "services/ads/RankedAdControl.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using AdsSdk::AdsBackend;
using AdsSdk::LoadOutcome;
using SDK::AdDefineForRanked;
using SDK::ADType;
using SDK::RankedAdControl;

class RankedAdControlTest : public ServicesTestSupport::ServicesFixture {
protected:
    static AdsBackend& Backend() { return AdsBackend::Get(); }
    static RankedAdControl& Control() { return *RankedAdControl::Instance(); }
    // Returns -1 when nothing is saved under the key, which can't be mistaken for a tier because
    // tiers start at 0.
    static int SavedTier(const char* key) { return Engine::PreferenceStore::Get().GetInt(key, -1); }
    // Consent (two answers of 0.1 s) and the SDK's start.
    void StartAds() {
        Control().InitAdSDK();
        // Two consent answers take 0.2 s, which leaves 0.1 s for the SDK's start; tests that need
        // loaded ads run further time themselves.
        RunFor(0.3f);
    }
    // Every unit of the table fails its next `count` loads at once (the answer comes next frame).
    static void FailAll(std::string (*unitAt)(int), int count) {
        // Outcomes are scripted per unit, so `count` limits the failures of one tier's unit and
        // not the total over the table.
        for (int tier = 0; tier < AdDefineForRanked::kRankLength; ++tier) {
            Backend().ScriptLoads(unitAt(tier), std::vector<LoadOutcome>(count, LoadOutcome{false, 0.0f}));
        }
    }
    // Shows the loaded rewarded ad, closes it and lets the reload run.
    void ShowAndCloseRV(float reloadSeconds) {
        Control().PlayRV(nullptr);
        Step();
        // Needs a ready rewarded ad. A failed ASSERT leaves only this helper, so the calling test
        // goes on with its own checks.
        ASSERT_NE(Backend().GetShownAd(), nullptr);
        Backend().GetShownAd()->Close();
        RunFor(reloadSeconds);
    }
    static int LoadsOf(const std::string& unitId) {
        const auto& log = Backend().GetLoadLog();
        // Counts load requests whatever their outcome, since the backend logs failed loads as well
        // as successful ones.
        return static_cast<int>(std::count(log.begin(), log.end(), unitId));
    }
};

TEST_F(RankedAdControlTest, TheFirstRunStartsAtTheTopTierAndSavesTheTierThatLoads) {
    // Only the rewarded units of tiers 5 and 4 are made to fail, so that format settles at 3 while
    // the interstitial and the banner load at 5 on their first try.
    Backend().ScriptLoads(AdDefineForRanked::GetRVByIndex(5), {LoadOutcome{false}});
    Backend().ScriptLoads(AdDefineForRanked::GetRVByIndex(4), {LoadOutcome{false}});
    StartAds();
    RunFor(6.0f);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurRVRankKey), 3);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurIVRankKey), 5);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurBannerRankKey), 5);
    std::vector<std::string> rvLoads;
    // The log mixes the units of three formats. Matching each entry against the rewarded table
    // keeps those loads alone, in request order, and turns them into tier numbers.
    for (const std::string& unit : Backend().GetLoadLog()) {
        for (int tier = 5; tier >= 0; --tier) {
            if (unit == AdDefineForRanked::GetRVByIndex(tier)) {
                rvLoads.push_back(std::to_string(tier));
            }
        }
    }
    EXPECT_EQ(rvLoads, (std::vector<std::string>{"5", "4", "3"}));
    EXPECT_TRUE(Control().IsRVReady());
    EXPECT_TRUE(Control().IsIVReady());
}

// Three counted successes at tier 2 move the tier to 3; the first success there counts as a
// failure, and with two failed cycles after it the tier goes back to 2.
TEST_F(RankedAdControlTest, ThreeCountedSuccessesMoveUpAndThreeFailuresMoveDown) {
    // The tier must be saved before the ads start, as the first load cycle begins from the stored
    // value.
    Engine::PreferenceStore::Get().SetInt(RankedAdControl::kCurRVRankKey, 2);
    TestSupport::LogCapture log;
    StartAds();
    RunFor(1.0f);
    ASSERT_TRUE(Control().IsRVReady());
    ShowAndCloseRV(2.0f);
    ShowAndCloseRV(2.0f);
    // The load at the start and the two reloads make three successes, yet the saved tier is still
    // 2: a streak is graded only when the next cycle starts, which the third close below brings
    // about.
    EXPECT_EQ(Control().GetTier(ADType::RV).SucCount(), 3);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurRVRankKey), 2);
    ShowAndCloseRV(2.0f);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurRVRankKey), 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RV升档到3"));
    EXPECT_EQ(LoadsOf(AdDefineForRanked::GetRVByIndex(3)), 1);
    // The load at tier 3 follows a success at tier 2, so it counts as a failure and the new tier
    // starts with one failure against it.
    EXPECT_EQ(Control().GetTier(ADType::RV).FailedCount(), 1);

    // Two cycles that fail everywhere raise the failures from 1 to 3, and the start of the
    // following cycle moves the tier down. The retry count of 2 shows that this following cycle
    // has not ended by 26.5 s.
    FailAll(&AdDefineForRanked::GetRVByIndex, 20);
    ShowAndCloseRV(26.5f);
    EXPECT_EQ(SavedTier(RankedAdControl::kCurRVRankKey), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "RV降档到2"));
    EXPECT_EQ(Control().GetRetryCount(ADType::RV), 2);
}

// Every tier of the interstitial fails in every cycle: the format is queued 2, 4, 8, 16, 32, 64
// and again 64 s after each cycle ends; the tier settles at 4 and then moves to 3.
TEST_F(RankedAdControlTest, CyclesThatFailEverywhereBackOffExponentially) {
    // A hundred failures per unit outlast the seven cycles, so no load succeeds by default partway
    // through the measurement.
    FailAll(&AdDefineForRanked::GetIVByIndex, 100);
    TestSupport::LogCapture log;
    StartAds();
    // The log line marks the moment the format is queued again, so counting these lines detects
    // the end of a back-off.
    auto retries = [&log] {
        const auto entries = log.Entries();
        return std::count_if(entries.begin(), entries.end(),
                             [](const auto& entry) { return entry.text == "all iv load failed, retry"; });
    };
    std::vector<float> cycleEnds;
    std::vector<float> backOffs;
    // The back-offs add up to 190 s; the cap of 420 s leaves 230 s for the load cycles and ends
    // the loop if retries stop coming.
    for (int frame = 0; frame < 60 * 420 && backOffs.size() < 7; ++frame) {
        // Both counters are read before the step so that a change can be dated to this frame. The
        // cycle's end is recorded first, because the back-off with index i is measured from the
        // cycle end with the same index.
        const int cycles = Control().GetRetryCount(ADType::IV);
        const auto queued = retries();
        Step();
        if (Control().GetRetryCount(ADType::IV) > cycles) {
            cycleEnds.push_back(Now());
        }
        if (retries() > queued) {
            backOffs.push_back(Now() - cycleEnds.at(backOffs.size()));
        }
    }
    const std::vector<float> expected{2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(backOffs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(backOffs[i], expected[i], 1.5f / 60.0f) << "back-off " << i + 1;
    }
    // Three failed cycles without any success settle tier 4, and three more move it to 3 when the
    // seventh cycle starts.
    EXPECT_EQ(SavedTier(RankedAdControl::kCurIVRankKey), 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IV降档到4"));
}

TEST_F(RankedAdControlTest, TheRewardedCallbackGetsTheRewardFlagATenthOfASecondAfterTheClose) {
    StartAds();
    RunFor(1.0f);
    std::vector<std::pair<float, bool>> statuses;
    KavoFramWork::Subscription listening = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        [&statuses](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) {
            statuses.emplace_back(Now(), args->status);
        });
    RunFor(3.5f);
    ASSERT_GE(statuses.size(), 3u);
    for (std::size_t i = 1; i < statuses.size(); ++i) {
        EXPECT_NEAR(statuses[i].first - statuses[i - 1].first, 1.0f, 1.5f / 60.0f) << "a report a second";
        EXPECT_TRUE(statuses[i].second);
    }

    // The unrewarded round sits between two rewarded ones, so a reward flag left over from the
    // previous ad would show up as a wrong answer.
    for (bool earned : {true, false, true}) {
        ASSERT_TRUE(Control().IsRVReady());
        std::vector<std::pair<float, bool>> answers;
        Control().PlayRV([&answers](bool rewarded) { answers.emplace_back(Now(), rewarded); });
        // Dropping the older reports makes the first entry the one raised while the ad opens. The
        // second clear, after the close, likewise leaves only reports from the wait for the
        // callback.
        statuses.clear();
        Step(2);
        ASSERT_FALSE(statuses.empty());
        EXPECT_FALSE(statuses[0].second) << "false while the ad opens";
        auto shown = Backend().GetShownAd();
        ASSERT_NE(shown, nullptr);
        if (earned) {
            shown->EarnReward();
        }
        const float closedAt = Now();
        shown->Close();
        statuses.clear();
        RunFor(0.2f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].second, earned);
        EXPECT_NEAR(answers[0].first - closedAt, 0.1f, 1.5f / 60.0f);
        const float answeredAt = answers[0].first;
        // Exact float equality works here because both times come from the same clock: the report
        // must carry the very time at which the callback ran.
        EXPECT_TRUE(std::any_of(statuses.begin(), statuses.end(), [answeredAt](const auto& status) {
            return status.first == answeredAt && !status.second;
        })) << "false again as the callback runs";
        // Gives the closed ad time to reload, since the next round begins by requiring a ready
        // one.
        RunFor(2.0f);
    }
}

TEST_F(RankedAdControlTest, AShowThatFailsQueuesAReloadAndNeverCallsBack) {
    StartAds();
    RunFor(1.0f);
    // The failure is switched on before the show and off again two frames later, so it affects
    // this show and not the later state. The two loads counted at the end are the first one and
    // the reload.
    Backend().SetShowFails(true);
    bool called = false;
    Control().PlayRV([&called](bool) { called = true; });
    Step(2);
    Backend().SetShowFails(false);
    RunFor(2.0f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Control().IsRVReady()) << "reloaded from the queue";
    EXPECT_EQ(LoadsOf(AdDefineForRanked::GetRVByIndex(5)), 2);
}

// The interstitial closes first and the rewarded ad a moment later: the older reloads at the next
// tick of the check loop and the other a second after.
TEST_F(RankedAdControlTest, TheReloadQueueServesOneFormatASecondOldestFirst) {
    StartAds();
    RunFor(1.0f);
    const std::string iv = AdDefineForRanked::GetIVByIndex(5);
    const std::string rv = AdDefineForRanked::GetRVByIndex(5);
    const int ivBefore = LoadsOf(iv);
    const int rvBefore = LoadsOf(rv);
    float ivAt = -1.0f;
    float rvAt = -1.0f;
    // Steps one frame and notes when each unit's load count first rises. A time of -1 means not
    // seen yet, and a time once set is kept, so later reloads can't overwrite it.
    auto step = [&] {
        Step();
        ivAt = ivAt < 0.0f && LoadsOf(iv) > ivBefore ? Now() : ivAt;
        rvAt = rvAt < 0.0f && LoadsOf(rv) > rvBefore ? Now() : rvAt;
    };
    Control().PlayIV();
    step();
    Backend().GetShownAd()->Close();
    Control().PlayRV(nullptr);
    step();
    Backend().GetShownAd()->Close();
    // Waits at most 240 frames, or 4 s. If the rewarded reload never came, rvAt would stay -1 and
    // the difference checked below would be negative.
    for (int frame = 0; frame < 240 && rvAt < 0.0f; ++frame) {
        step();
    }
    ASSERT_GE(ivAt, 0.0f);
    EXPECT_NEAR(rvAt - ivAt, 1.0f, 1.5f / 60.0f);
}

TEST_F(RankedAdControlTest, TheBannerLoadsHiddenShowsOnRequestAndIsRenewedEvery32Seconds) {
    StartAds();
    RunFor(1.0f);
    // Holding the pointer keeps the first banner alive after the control replaces it, so its
    // destroyed state can still be read.
    std::shared_ptr<AdsSdk::BannerView> first = Control().GetBannerView();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Control().IsBannerReady());
    EXPECT_FALSE(first->IsVisible()) << "banners are not wanted yet";
    EXPECT_EQ(first->GetPosition(), AdsSdk::AdPosition::Bottom);
    EXPECT_FLOAT_EQ(Control().GetBannerHeight(), 150.0f);
    Control().ShowBannerAd();
    EXPECT_TRUE(first->IsVisible());

    RunFor(32.0f);
    std::shared_ptr<AdsSdk::BannerView> second = Control().GetBannerView();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsDestroyed());
    // The replacement needs time to load before it can be visible; no second show request is made,
    // so its visibility comes from the earlier one.
    RunFor(1.0f);
    EXPECT_TRUE(second->IsVisible()) << "a banner that loads while wanted stays shown";
    Control().HideBannerAd();
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(LoadsOf(AdDefineForRanked::GetBannerByIndex(5)), 2);
}

// The error flag separates a consent flow that broke, which is logged, from one that finished
// without allowing ads, which is not.
struct ConsentCase {
    const char* name;
    AdsSdk::ConsentScript consent;
    bool logsError;
};

class RankedAdConsentTest : public RankedAdControlTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(RankedAdConsentTest, WithoutConsentNothingEverLoads) {
    // The outcome must be set before the start, because the consent flow runs inside StartAds.
    // Zero status reports after 10 s show that the once-a-second reporting did not begin either.
    Backend().SetConsent(GetParam().consent);
    int reports = 0;
    KavoFramWork::Subscription listening = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        [&reports](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>&) { ++reports; });
    TestSupport::LogCapture log;
    StartAds();
    RunFor(10.0f);
    EXPECT_TRUE(Backend().GetLoadLog().empty());
    EXPECT_EQ(Backend().GetInitializeCount(), 0);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Backend().GetMediationConsent(RankedAdControl::kConsentKey), false);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "RankedAdControl: consent"), GetParam().logsError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankedAdConsentTest,
    ::testing::Values(ConsentCase{"UpdateError", AdsSdk::ConsentScript::UpdateError, true},
                      ConsentCase{"FormError", AdsSdk::ConsentScript::FormError, true},
                      ConsentCase{"AdsNotAllowed", AdsSdk::ConsentScript::AdsNotAllowed, false}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

TEST_F(RankedAdControlTest, ConsentIsGivenToTheMediationOnlyOnceTheFlowAllowsAds) {
    Control().InitAdSDK();
    // Right after the call no consent answer has arrived yet, so the mediation holds a refusal;
    // 0.3 s later the flow has finished and the value has turned to true.
    EXPECT_EQ(Backend().GetMediationConsent(RankedAdControl::kConsentKey), false);
    EXPECT_TRUE(Backend().GetRaiseEventsOnMainThread());
    RunFor(0.3f);
    EXPECT_EQ(Backend().GetMediationConsent(RankedAdControl::kConsentKey), true);
    EXPECT_EQ(Backend().GetInitializeCount(), 1);
}

}  // namespace
