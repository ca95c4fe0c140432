#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/BannerView.h"
#include "services/ads/sdk/InterstitialAd.h"
#include "services/ads/sdk/RewardedAd.h"
#include "services/bridge/RemoteConfigClient.h"
#include "tests/services/ServicesFixture.h"

namespace {

using AdsSdk::AdsBackend;
using AdsSdk::LoadOutcome;

class AdsSdkStandInTest : public ServicesTestSupport::ServicesFixture {
protected:
    // Loads an interstitial of the unit and steps until it answers; null for no fill.
    std::shared_ptr<AdsSdk::InterstitialAd> LoadInterstitial(const std::string& unit) {
        // The outer optional tells "no answer yet" from "answered with a null ad", which a plain
        // pointer could not.
        std::optional<std::shared_ptr<AdsSdk::InterstitialAd>> answer;
        AdsSdk::InterstitialAd::Load(unit, {},
                                     [&answer](std::shared_ptr<AdsSdk::InterstitialAd> ad,
                                               const std::optional<AdsSdk::AdError>&) { answer = ad; });
        // Stops as soon as the answer arrives, so the clock afterwards shows the load's duration;
        // 600 frames, or 10 s, is the limit.
        for (int frame = 0; frame < 600 && !answer; ++frame) {
            Step();
        }
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(nullptr);
    }
};

TEST_F(AdsSdkStandInTest, AUnitAnswersItsScriptedLoadsInOrderThenTheDefault) {
    // For unit/1 the first load fails, the second succeeds after 2 s and the third falls through
    // to the default, which is set to fail. unit/2 has no script and gets the default at once.
    AdsBackend::Get().ScriptLoads("unit/1", {LoadOutcome{false, 0.0f}, LoadOutcome{true, 2.0f}});
    AdsBackend::Get().SetDefaultLoad(LoadOutcome{false, 0.0f});
    EXPECT_EQ(LoadInterstitial("unit/1"), nullptr);
    const float asked = Now();
    EXPECT_NE(LoadInterstitial("unit/1"), nullptr);
    EXPECT_NEAR(Now() - asked, 2.0f, 1.5f / 60.0f);
    EXPECT_EQ(LoadInterstitial("unit/1"), nullptr);
    EXPECT_EQ(LoadInterstitial("unit/2"), nullptr);
    AdsBackend::Get().SetDesktopMode(true);
    EXPECT_NE(LoadInterstitial("unit/2"), nullptr) << "on the desktop every load succeeds";
    EXPECT_EQ(AdsBackend::Get().GetLoadLog(),
              (std::vector<std::string>{"unit/1", "unit/1", "unit/1", "unit/2", "unit/2"}));
}

TEST_F(AdsSdkStandInTest, AnAdShowsOnceAndADestroyedAdIsSilent) {
    auto ad = LoadInterstitial("unit/1");
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened = [&events] { events.push_back("opened"); };
    ad->OnAdFullScreenContentClosed = [&events] { events.push_back("closed"); };
    ad->OnAdFullScreenContentFailed = [&events](const AdsSdk::AdError&) { events.push_back("failed"); };
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // An ad is spent as soon as Show is called, before its opened event has been delivered by the
    // next frame.
    EXPECT_FALSE(ad->CanShowAd());
    Step();
    ad->Close();
    // Showing a spent ad is reported through the failed event, which is why the list ends with
    // "failed" after "closed".
    ad->Show();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "failed"}));

    auto other = LoadInterstitial("unit/1");
    other->OnAdFullScreenContentOpened = [&events] { events.push_back("other opened"); };
    other->Show();
    // The ad is destroyed before the frame that would deliver its opened event, so the event list
    // keeps its three entries.
    other->Destroy();
    Step();
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(other->CanShowAd());
}

TEST_F(AdsSdkStandInTest, ARewardIsEarnedOnceAndOnlyWhileTheAdIsOnScreen) {
    std::shared_ptr<AdsSdk::RewardedAd> ad;
    AdsSdk::RewardedAd::Load("unit/r", {},
                             [&ad](std::shared_ptr<AdsSdk::RewardedAd> loaded,
                                   const std::optional<AdsSdk::AdError>&) { ad = loaded; });
    RunFor(1.0f);
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    // Of the four calls only the first one after Show counts: this one comes before the ad is on
    // screen, the next but one repeats the reward, and the last follows the close.
    ad->EarnReward();
    ad->Show([&rewards](const AdsSdk::Reward&) { ++rewards; });
    ad->EarnReward();
    ad->EarnReward();
    ad->Close();
    ad->EarnReward();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsSdkStandInTest, ABannerReportsItsLoadAndADestroyedOneNothing) {
    // The outcomes are used in order by two banners of the same unit: the first gets the failure,
    // the second the success that its destruction silences.
    AdsBackend::Get().ScriptLoads("unit/b", {LoadOutcome{false, 0.0f}, LoadOutcome{true, 0.0f}});
    std::vector<std::string> events;
    auto first =
        std::make_shared<AdsSdk::BannerView>("unit/b", AdsSdk::AdSize::Banner(), AdsSdk::AdPosition::Bottom);
    first->OnBannerAdLoadFailed = [&events](const AdsSdk::AdError& error) {
        events.push_back(error.message);
    };
    first->LoadAd({});
    Step(2);
    auto second =
        std::make_shared<AdsSdk::BannerView>("unit/b", AdsSdk::AdSize::Banner(), AdsSdk::AdPosition::Bottom);
    second->OnBannerAdLoaded = [&events] { events.push_back("loaded"); };
    second->LoadAd({});
    second->Destroy();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"No fill."}));
    EXPECT_FALSE(second->IsVisible());
}

TEST_F(AdsSdkStandInTest, TheRemoteConfigClientActivatesFetchedValuesOverItsDefaults) {
    RemoteConfigSdk::RemoteConfigClient& client = RemoteConfigSdk::RemoteConfigClient::DefaultInstance();
    // The service's value 4 stays out of sight until it is fetched and then activated, so the
    // default 1 is read twice before 4 appears. hint_count is unknown to the service and keeps its
    // default of 3.
    client.SetServiceValues({{"free_ad", "4"}});
    client.SetDefaultsAsync({{"free_ad", "1"}, {"hint_count", "3"}}, nullptr);
    auto values = [&client](const std::string& key) { return client.GetAllValues()->at(key).StringValue(); };
    EXPECT_EQ(values("free_ad"), "1");
    bool fetched = false;
    client.FetchAsync(0.0, [&fetched](bool ok) { fetched = ok; });
    RunFor(0.3f);
    EXPECT_TRUE(fetched);
    EXPECT_EQ(values("free_ad"), "1") << "fetched values count once activated";
    bool changed = false;
    client.ActivateAsync([&changed](bool answer) { changed = answer; });
    RunFor(0.3f);
    EXPECT_TRUE(changed);
    EXPECT_EQ(values("free_ad"), "4");
    EXPECT_EQ(values("hint_count"), "3");

    // The last fetch is well under 3600 s old, so the first request below doesn't reach the
    // service. A maximum age of 0 accepts no earlier fetch, which raises the count to 2.
    client.SetServiceValues({{"free_ad", "5"}});
    client.FetchAsync(3600.0, nullptr);
    EXPECT_EQ(client.GetServiceFetchCount(), 1) << "a young fetch is reused within the cache age";
    client.FetchAsync(0.0, nullptr);
    EXPECT_EQ(client.GetServiceFetchCount(), 2);
}

}  // namespace
