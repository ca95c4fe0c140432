/*
 * Drives the banner placement with windows and game events and checks whether the ad system ends
 * up wanting its banner. The constructor brings up the bridge, the placement and a loaded banner;
 * each test then supplies data-init, the game view and the loading view's exit, the conditions for
 * showing. Decisions are applied in a later frame, so tests step before they look. Since the
 * wanted state cannot show that the same state was applied twice, some tests count log texts
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/SceneObject.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "services/ads/AdBannerUICtrl.h"
#include "services/ads/AdManager.h"
#include "services/ads/GameADManager.h"
#include "services/ads/RankedAdControl.h"
#include "services/seams/JigsawServiceEvents.h"
#include "tests/services/FakeAndroid.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KavoFramWork::UIManager;
using KavoFramWork::UIWindowProperty;
using KavoFramWork::UIWindowType;
using KestinGame::UI::AdBannerUICtrl;

// The listener tells windows apart by their C++ type, so each test window is a type of its own
// even where several share one prefab.
template <UIWindowType Layer>
class PlacementWindow : public KavoFramWork::BaseWindow {
protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = Layer; }
};
struct GameView final : PlacementWindow<UIWindowType::Normal> {};
struct VideoPrompt final : PlacementWindow<UIWindowType::Popup> {};
struct OperateGuide final : PlacementWindow<UIWindowType::Popup> {};
struct OtherPopup final : PlacementWindow<UIWindowType::Popup> {};

// Initialising this constant runs the prefab declarations at start-up, before a test shows a
// window. The && chain stops at the first false answer, which would leave the later windows
// undeclared.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<GameView>("UI/Prefabs/ServicesTest/GameView") &&
    KavoFramWork::UIResPath<VideoPrompt>("UI/Prefabs/ServicesTest/Plain") &&
    KavoFramWork::UIResPath<OperateGuide>("UI/Prefabs/ServicesTest/Plain") &&
    KavoFramWork::UIResPath<OtherPopup>("UI/Prefabs/ServicesTest/Plain");

// Count compares whole log entries, so both texts must match the logged ones exactly.
constexpr const char* kShowLog = "try 显示Banner广告";
constexpr const char* kHideLog = "try 关闭Banner广告";

// The banner placement on a phone bridge (which reports banners available) over a started ad
// system whose banner has loaded.
class BannerPlacementTest : public ServicesTestSupport::ServicesFixture {
protected:
    BannerPlacementTest() {
        SDK::SDK_Android::SetEndpoint(m_Endpoint);
        Engine::SceneObject::Create(SDK::SDKManager::kObjectName)->AddComponent<SDK::SDK_Android>();
        // Has to follow the base constructor, which clears the target windows. OtherPopup is left
        // out on purpose of the tests: it is the popup that must not matter.
        PelkoParade::UI::SpecialJigsawGameViewWindowListener::SetTargetWindows(
            {std::type_index(typeid(VideoPrompt)), std::type_index(typeid(OperateGuide))});
        KestinGame::AdManager::Instance();
        AdBannerUICtrl::Instance();
        SDK::GameADManager::Instance()->InitAd();
        // Gives the banner time to load, so that no test mistakes a banner still loading for a
        // hidden one.
        RunFor(1.0f);
    }

    static bool BannerWanted() { return SDK::RankedAdControl::Instance()->IsShowBanner(); }
    static void DataInitFinish() {
        KestinGame::GameResponse::Common::onDataInitFinish.Invoke(
            std::make_shared<KestinGame::DataInitFinishArgs>());
    }
    static void LoadingViewExit() {
        KestinGame::UIBridge::onGameLoadingViewExit.Invoke(
            std::make_shared<KestinGame::GameLoadingViewExitArgs>());
    }
    static UIManager& Windows() { return *UIManager::Instance(); }
    int Count(const char* text) const {
        const auto entries = m_Log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                              [text](const auto& entry) { return entry.text == text; }));
    }
    // Data up, the game view shown and its loading view gone: the banner shows.
    void ShowPlayableGameView() {
        // The three conditions in the order a game start meets them; the step then lets the
        // placement apply its decision. A failed ASSERT here leaves only this helper, not the
        // calling test.
        DataInitFinish();
        Windows().ShowWindow<GameView>(false);
        LoadingViewExit();
        Step();
        ASSERT_TRUE(BannerWanted());
    }

    std::shared_ptr<ServicesTestSupport::FakeAndroidEndpoint> m_Endpoint =
        std::make_shared<ServicesTestSupport::FakeAndroidEndpoint>();
    // As a member it captures from before the constructor's body, so set-up entries may be in it.
    // Tests that count repeats therefore subtract an earlier count.
    TestSupport::LogCapture m_Log;
};

TEST_F(BannerPlacementTest, BeforeTheDataIsUpNothingShowsAndTheHideIsAppliedEveryFiveSeconds) {
    Windows().ShowWindow<GameView>(false);
    LoadingViewExit();
    const int hidesBefore = Count(kHideLog);
    // 15.5 s hold three periods of 5 s, with half a second to spare on the last one.
    RunFor(15.5f);
    EXPECT_EQ(Count(kHideLog) - hidesBefore, 3);
    EXPECT_EQ(Count(kShowLog), 0);
    EXPECT_FALSE(BannerWanted());
}

TEST_F(BannerPlacementTest, TheBannerShowsOnlyOverThePlayableGameViewWithoutAWindowOverIt) {
    DataInitFinish();
    Windows().ShowWindow<GameView>(false);
    RunFor(1.0f);
    EXPECT_FALSE(BannerWanted()) << "the loading view has not gone";
    LoadingViewExit();
    Step();
    EXPECT_TRUE(BannerWanted()) << "shown on the first frame after the loading view exits";

    Windows().ShowWindow<OtherPopup>(false);
    Step();
    EXPECT_TRUE(BannerWanted()) << "a window that is not a target changes nothing";
    Windows().ShowWindow<OperateGuide>(false);
    Step();
    EXPECT_FALSE(BannerWanted());
    // The prompt opens before the guide closes, so a target is shown throughout; the banner may
    // return only when the last one has gone.
    Windows().ShowWindow<VideoPrompt>(false);
    Windows().HideWindow<OperateGuide>(false);
    Step();
    EXPECT_FALSE(BannerWanted()) << "one target is still shown";
    Windows().HideWindow<VideoPrompt>(false);
    Step();
    EXPECT_TRUE(BannerWanted());

    KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Invoke();
    Step();
    EXPECT_FALSE(BannerWanted()) << "the last tile is down";
    // A further exit of the loading view must not bring the banner back when the game view is
    // hidden in the same frame.
    LoadingViewExit();
    Windows().HideWindow<GameView>(false);
    Step();
    EXPECT_FALSE(BannerWanted());
}

TEST_F(BannerPlacementTest, TwoDecisionsInOneFrameThatReturnToTheOldStateStillApplyItOnce) {
    ShowPlayableGameView();
    const int shows = Count(kShowLog);
    // The net state is unchanged, yet one show is expected: a decision marks the state for
    // applying even if it ends where it began. Ten more frames then prove that it is not repeated.
    AdBannerUICtrl::Instance()->SetSpecialJigsawGameViewCondition(false);
    AdBannerUICtrl::Instance()->SetSpecialJigsawGameViewCondition(true);
    Step();
    EXPECT_EQ(Count(kShowLog) - shows, 1);
    Step(10);
    EXPECT_EQ(Count(kShowLog) - shows, 1) << "a shown state is not applied again";
}

// The ad system shows its banner by itself while the placement wants it hidden.
TEST_F(BannerPlacementTest, AHiddenBannerIsHiddenAgainWithinFiveSecondsOrOneSecondAfterAResume) {
    DataInitFinish();
    Step();
    SDK::RankedAdControl::Instance()->ShowBannerAd();
    const float shownAt = Now();
    // The 6 s bound ends the loop if the banner is never hidden, and the check after it then
    // fails. The limit below allows two frames over the 5 s period.
    while (BannerWanted() && Now() - shownAt < 6.0f) {
        Step();
    }
    EXPECT_FALSE(BannerWanted());
    EXPECT_LE(Now() - shownAt, 5.0f + 2.0f / 60.0f);

    // Right after a re-apply, so that the next five seconds are far.
    SDK::RankedAdControl::Instance()->ShowBannerAd();
    GetPlatform().InjectPause(true);
    Step();
    GetPlatform().InjectPause(false);
    Step();
    // With the frame after the resume this is still under 1 s, and 0.2 s more pass it. The
    // periodic hide is seconds away, so the hide must come from the resume.
    RunFor(0.9f);
    EXPECT_TRUE(BannerWanted());
    RunFor(0.2f);
    EXPECT_FALSE(BannerWanted()) << "1 s after the resume";
}

TEST_F(BannerPlacementTest, RemovedBannerAdsNeverShow) {
    // Every other condition for showing is met below, so this flag is the one thing that keeps the
    // banner away.
    Data().removeBannerAds = true;
    DataInitFinish();
    Windows().ShowWindow<GameView>(false);
    LoadingViewExit();
    RunFor(1.0f);
    EXPECT_FALSE(BannerWanted());
    // Asks the placement's own decision as well, so the test does not rest on the ad system's
    // state alone.
    EXPECT_FALSE(AdBannerUICtrl::Instance()->GetCanShowAdBanner());
}

}  // namespace
