#include <gtest/gtest.h>

#include "services/ads/GameADManager.h"
#include "services/ads/RankedAdControl.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "tests/services/ServicesFixture.h"

namespace {

using AdsSdk::AdsBackend;
using SDK::GameADManager;
using SDK::RankedAdControl;

class GameADManagerTest : public ServicesTestSupport::ServicesFixture {
protected:
    static GameADManager& Ads() { return *GameADManager::Instance(); }
    // Starts the ads and lets an interstitial and a rewarded ad load.
    void StartWithReadyAds() {
        Ads().InitAd();
        RunFor(1.0f);
        ASSERT_TRUE(Ads().IsIVReady());
        ASSERT_TRUE(Ads().IsRVReady());
    }
    // Plays an interstitial and closes it when one shows; true when one showed.
    bool PlayAndCloseIV() {
        Ads().PlayIV();
        auto shown = AdsBackend::Get().GetShownAd();
        if (shown) {
            shown->Close();
        }
        return shown != nullptr;
    }
};

TEST_F(GameADManagerTest, PlayIVWithoutAnInterstitialStillKeepsThemColdFor60Seconds) {
    Ads().PlayIV();
    EXPECT_TRUE(Ads().IsIVCold());
    Ads().InitAd();
    RunFor(59.0f);
    EXPECT_TRUE(RankedAdControl::Instance()->IsIVReady());
    EXPECT_FALSE(Ads().IsIVReady());
    RunFor(1.1f);
    EXPECT_TRUE(Ads().IsIVReady());
}

TEST_F(GameADManagerTest, OfTwoPlaysTenSecondsApartOnlyTheFirstActs) {
    StartWithReadyAds();
    EXPECT_TRUE(PlayAndCloseIV());
    RunFor(10.0f);
    EXPECT_TRUE(RankedAdControl::Instance()->IsIVReady()) << "reloaded meanwhile";
    EXPECT_FALSE(PlayAndCloseIV());
}

// SetIVCold at 0 and PlayIV at 20: the play does nothing (and starts no period of its own), so
// interstitials are offered again from 30 s.
TEST_F(GameADManagerTest, ACold30SecondPeriodSwallowsAPlay) {
    StartWithReadyAds();
    Ads().SetIVCold();
    RunFor(20.0f);
    EXPECT_FALSE(PlayAndCloseIV());
    RunFor(9.9f);
    EXPECT_FALSE(Ads().IsIVReady());
    RunFor(0.2f);
    EXPECT_TRUE(Ads().IsIVReady());
}

// PlayIV at 0 and SetIVCold at 50: the first period's action clears the flag at 60, 10 s into
// the second period; a play at 65 is then cleared by the second period's action at 80.
TEST_F(GameADManagerTest, EachColdPeriodsActionClearsTheFlagWhateverElseRuns) {
    StartWithReadyAds();
    EXPECT_TRUE(PlayAndCloseIV());
    RunFor(50.0f);
    Ads().SetIVCold();
    RunFor(9.9f);
    EXPECT_TRUE(Ads().IsIVCold());
    RunFor(0.2f);
    EXPECT_FALSE(Ads().IsIVCold());
    RunFor(4.9f);
    EXPECT_TRUE(PlayAndCloseIV());
    RunFor(14.9f);
    EXPECT_TRUE(Ads().IsIVCold());
    RunFor(0.2f);
    EXPECT_FALSE(Ads().IsIVCold());
}

TEST_F(GameADManagerTest, PlayRVWithoutAReadyAdDoesNothingAndNeverCallsBack) {
    bool called = false;
    Ads().PlayRV([&called](bool) { called = true; });
    Ads().InitAd();
    RunFor(5.0f);
    EXPECT_TRUE(Ads().IsRVReady());
    EXPECT_EQ(AdsBackend::Get().GetShownAd(), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(GameADManagerTest, TheBannerSwitchFollowsTheLastRequest) {
    StartWithReadyAds();
    EXPECT_TRUE(Ads().IsBannerReady());
    EXPECT_FLOAT_EQ(Ads().GetBannerHeight(), 200.0f);
    Ads().ShowBanner();
    EXPECT_TRUE(RankedAdControl::Instance()->GetBannerView()->IsVisible());
    Ads().HideBanner();
    EXPECT_FALSE(RankedAdControl::Instance()->GetBannerView()->IsVisible());
    EXPECT_FALSE(RankedAdControl::Instance()->IsShowBanner());
}

}  // namespace
