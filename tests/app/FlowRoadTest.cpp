/*
 * Checks what happens around a jigsaw game without playing one: the tests raise the game's start,
 * exit, completion and finish-view events by hand on the booted app and look at what follows. Most
 * of them swap the screen links for recorders that append to a shared list, so the windows the
 * flow asks for can be compared in order. The context a game was started with decides which screen
 * comes back, and it travels in a static setting or in the event's arguments. Other results are
 * read from the shown ad, the saved preferences, the platform's call log and the forwarded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/net/ServerConfigHelper.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/Panel_CategoryPicListView.h"
#include "screens/road/GameLoadingCtrl.h"
#include "screens/road/UILogicController.h"
#include "services/ads/GameADManager.h"
#include "services/bridge/SDKManager.h"
#include "services/seams/JigsawServiceEvents.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::ExitGameReason;
using KestinGame::Pelko::PelkoMapSizeType;
using KestinGame::Pelko::PelkoResponse;
using KestinGame::Pelko::SpecialPelkoGameCustomData;
using PelkoParade::UI::GameMainWindow;
using PelkoParade::UI::PicViewType;
using PelkoParade::UI::UILogicController;
using ViewExit = KestinGame::Pelko::UI::PelkoGameViewExitReason;

// The value 7 is neither of the two reasons above it and comes out as none, so an unmapped reason
// is not mistaken for a click or a success.
TEST(ReasonTranslateTest, ExitReasonsMapToTheGameViewsReasons) {
    EXPECT_EQ(UILogicController::ReasonTranslate(ExitGameReason::ReturnMenu), ViewExit::ClickExit);
    EXPECT_EQ(UILogicController::ReasonTranslate(ExitGameReason::Finish), ViewExit::Success);
    EXPECT_EQ(UILogicController::ReasonTranslate(static_cast<ExitGameReason>(7)), ViewExit::none);
}

// The flow controller around a game, its windows recorded through the screen links.
class FlowRoadTest : public RoadTests::RoadFixture {
protected:
    // The gallery is opened first because the start-up sets screen links of its own, and the
    // recorders have to replace those. From here on a link leaves a line in calls and opens no
    // window.
    void SetUpFlow() {
        OpenGallery();
        PelkoParade::UI::FlowScreenLinks links;
        links.showGameView = [this] { calls.push_back("game view"); };
        links.hideGameView = [this] { calls.push_back("hide game view"); };
        links.showGameFinish = [this] { calls.push_back("finish view"); };
        links.hidePictureListPopups = [this] { calls.push_back("hide lists"); };
        links.showLastTheme = [this] { calls.push_back("theme"); };
        links.showCategory = [this](const PelkoParade::QD::PictureClass& pictureClass) {
            calls.push_back("category " + std::to_string(pictureClass.id));
        };
        UILogicController::SetScreenLinks(links);
    }
    // A start context that carries just what the return path is tested on, the kind of list and an
    // optional category. The picture stays null and the unlock data is default, so code reached
    // with this context must not need them.
    static std::shared_ptr<SpecialPelkoGameCustomData> Context(
        PicViewType type, std::optional<PelkoParade::QD::PictureClass> pictureClass = std::nullopt) {
        return std::make_shared<SpecialPelkoGameCustomData>(type, nullptr, pictureClass,
                                                            KestinGame::Pelko::PictureUnlockData{}, 0);
    }
    // Pictures finished as many as asked.
    static void Finished(int count) {
        // The ids begin again at done_0 on every call, so the count is a total and not an
        // increment: Finished(2) followed by Finished(3) records done_0 to done_2, three finished
        // pictures and not five.
        for (int i = 0; i < count; ++i) {
            Played("done_" + std::to_string(i), PelkoMapSizeType::_36, 1.0f, true);
        }
    }
    static void RaiseExit(ExitGameReason reason) {
        PelkoResponse::Raise(PelkoResponse::onJigsawExit, {reason, nullptr});
    }
    static void RaiseLoadingStart() {
        PelkoResponse::Raise(PelkoResponse::onJigsawInitStart, {"pic", PelkoMapSizeType::_36});
    }
    // Whether an interstitial went on screen; closes it.
    bool InterstitialShown() {
        // The shared pointer keeps the ad alive past Close, so its kind can still be asked at the
        // end. An ad that is up is closed whatever its kind, and the 0.3 s let its callback arrive
        // before the next trigger. A rewarded ad gives false, the same as no ad at all.
        auto ad = ShownAd();
        if (!ad) {
            return false;
        }
        ad->Close();
        StepSeconds(0.3f);
        return !ad->IsRewarded();
    }

    // Link calls in the order they came. The tests clear it between steps, so that a comparison
    // covers one event.
    std::vector<std::string> calls;
};

TEST_F(FlowRoadTest, BackFromAGameRestoresTheScreenThePictureCameFrom) {
    SetUpFlow();
    const PelkoParade::QD::PictureClass flowers{7, "Flowers"};
    struct Case {
        std::shared_ptr<SpecialPelkoGameCustomData> context;
        std::vector<std::string> calls;
    };
    // The gallery itself is expected back in all of these; the list holds what must be opened on
    // top of it. A category context without its class has nothing to reopen and so expects no
    // call, as does a null context.
    const std::vector<Case> cases{
        {nullptr, {}},
        {Context(PicViewType::Gallery), {}},
        {Context(PicViewType::TopBanner), {}},
        {Context(PicViewType::Daily), {}},
        {Context(PicViewType::MyPaint), {}},
        {Context(PicViewType::Category, flowers), {"category 7"}},
        {Context(PicViewType::Category), {}},
        {Context(PicViewType::FeatureDetail), {"theme"}},
    };
    for (const Case& each : cases) {
        // With the main window hidden beforehand, finding it shown later proves that the return
        // brought it back. The list is cleared after the step, so calls made by the hiding do not
        // count.
        Manager().HideWindow<GameMainWindow>(false);
        Step();
        calls.clear();
        // The click event carries no arguments, so the context must be in this static before the
        // event is invoked.
        KestinGame::KGameSettings::customData_gameview = each.context;
        KestinGame::Pelko::UI::PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.Invoke();
        EXPECT_TRUE(Manager().IsWindowShown<GameMainWindow>());
        EXPECT_EQ(calls, each.calls) << (each.context ? static_cast<int>(each.context->picViewType) : -1);
    }
}

TEST_F(FlowRoadTest, TheStartUpsLinksReopenTheCategoryAGameWasStartedFrom) {
    // OpenGallery is used in place of SetUpFlow to keep the links the start-up made; with the
    // recorders in place the category panel would not open.
    OpenGallery();
    KestinGame::KGameSettings::customData_gameview = Context(PicViewType::Category, {{102, "Flowers"}});
    KestinGame::Pelko::UI::PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.Invoke();
    Step();
    ASSERT_TRUE(Shown<PelkoParade::UI::Panel_CategoryPicListView>());
    const auto& shown =
        Manager().GetWindow<PelkoParade::UI::Panel_CategoryPicListView>(false, false)->pictureClass();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->id, 102);
}

TEST_F(FlowRoadTest, TheStartUpIsReportedToThePlatformAndTheLastTileToTheServices) {
    SetUpFlow();
    const SDK::BridgeCall started{"MarkGameInitFinish", {R"({"IsNew":"1"})"}};
    // This local list hides the fixture's calls: it is the platform bridge's log, already holding
    // what the boot inside SetUpFlow sent. An exact count of 1 also catches a start reported
    // twice.
    const auto& calls = SDK::SDKManager::Instance()->GetCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), started), 1) << "a new player's first start";
    int lastTiles = 0;
    KavoFramWork::Subscription heard =
        KestinGame::JigsawServiceEvents::onJigsawPreCompleted.Subscribe([&lastTiles] { ++lastTiles; });
    PelkoResponse::Raise(PelkoResponse::onJigsawPreCompleted, {});
    EXPECT_EQ(lastTiles, 1);
}

TEST_F(FlowRoadTest, LeavingAGameHidesTheGameViewAndACompletionOpensTheFinishView) {
    SetUpFlow();
    RaiseExit(ExitGameReason::ReturnMenu);
    EXPECT_EQ(calls, (std::vector<std::string>{"hide game view"}));
    calls.clear();
    PelkoResponse::Raise(PelkoResponse::onJigsawCompleted, {"pic"});
    EXPECT_EQ(calls, (std::vector<std::string>{"finish view"}));
    EXPECT_TRUE(PelkoParade::QD::GlobalData::UserHaveSawNewPlayerGuide());
    calls.clear();
    // Hidden again so that the check below sees the finish view's exit bring it back. This time
    // the context comes in the event's own arguments and not through the static setting.
    Manager().HideWindow<GameMainWindow>(false);
    auto finish = std::make_shared<KestinGame::SpecialJigsawFinishViewExitArgs>();
    finish->exitReason = ViewExit::Success;
    finish->customData = Context(PicViewType::FeatureDetail);
    KestinGame::UIBridge::onBeforeSpecialJigsawFinishViewExit.Invoke(finish);
    EXPECT_TRUE(Manager().IsWindowShown<GameMainWindow>());
    EXPECT_EQ(calls, (std::vector<std::string>{"theme"}));
}

// Time runs from the closing of the one ad shown in the middle: 0.3 s inside InterstitialShown and
// 5 s more make 5.3 s, still cold, and another 56 s make 61.3 s, past the 60 s limit. A check that
// finds no ad returns without stepping, so it adds nothing to the sum.
TEST_F(FlowRoadTest, InterstitialsWaitForTheFreeCountAndShowAtMostOnceAMinute) {
    SetUpFlow();
    // An ad must be loaded already, or the refusals below would pass for lack of an ad and say
    // nothing about the free count.
    ASSERT_TRUE(SDK::GameADManager::Instance()->IsIVReady());
    Finished(1);
    RaiseLoadingStart();
    EXPECT_FALSE(InterstitialShown()) << "one finished picture is below the free count of 2";
    RaiseExit(ExitGameReason::ReturnMenu);
    EXPECT_FALSE(InterstitialShown());
    Finished(2);
    RaiseLoadingStart();
    EXPECT_TRUE(InterstitialShown());
    StepSeconds(5.0f);
    RaiseExit(ExitGameReason::ReturnMenu);
    EXPECT_FALSE(InterstitialShown()) << "cold for 60 s after a play";
    RaiseExit(ExitGameReason::Finish);
    KestinGame::UIBridge::onAfterSpecialJigsawFinishViewExit.Invoke(nullptr);
    EXPECT_FALSE(InterstitialShown());
    StepSeconds(56.0f);
    // Asked again because the earlier ad was used up; a failure here points to loading and not to
    // the waiting time.
    ASSERT_TRUE(SDK::GameADManager::Instance()->IsIVReady());
    KestinGame::UIBridge::onAfterSpecialJigsawFinishViewExit.Invoke(nullptr);
    EXPECT_TRUE(InterstitialShown()) << "after the finish view";
}

TEST_F(FlowRoadTest, MultiSelectIsSwitchedOnOnceByTheFinishThatReachesTheServerCount) {
    SetUpFlow();
    const std::string key = KestinGame::Pelko::PelkoGameCtrl::kMultiSelectSwitchKey;
    // The totals 2, 3 and 4 used below lie just under, at and just over this count, so they have
    // to move with it if the configured value changes.
    ASSERT_EQ(PelkoParade::QD::ServerConfigHelper::OpenMultiSelectLevelCount(), 3);
    Finished(2);
    RaiseExit(ExitGameReason::Finish);
    // HasKey tells a switch that was never written from one stored as false, which GetBool alone
    // could not.
    EXPECT_FALSE(KavoFramWork::GamePrefs::HasKey(key));
    Finished(3);
    RaiseExit(ExitGameReason::ReturnMenu);
    EXPECT_FALSE(KavoFramWork::GamePrefs::HasKey(key)) << "only a finish counts";
    RaiseExit(ExitGameReason::Finish);
    ASSERT_TRUE(KavoFramWork::GamePrefs::HasKey(key));
    EXPECT_TRUE(KavoFramWork::GamePrefs::GetBool(key));
    KavoFramWork::GamePrefs::SetBool(key, false);
    Finished(4);
    RaiseExit(ExitGameReason::Finish);
    // The default of true makes a lost key fail here as well: the value is false just when the
    // stored choice is still there.
    EXPECT_FALSE(KavoFramWork::GamePrefs::GetBool(key, true)) << "the player's own choice stays";
}

TEST_F(FlowRoadTest, TheLoadingBridgeCarriesTheLastStartContextIntoEveryFinish) {
    SetUpFlow();
    std::vector<std::shared_ptr<KestinGame::GameLoadingFinishArgs>> finishes;
    KavoFramWork::Subscription heard = KestinGame::UIBridge::onGameLoadingFinish.Subscribe(
        [&finishes](const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args) {
            finishes.push_back(args);
        });
    // A finish raised with no load before it, to show that the context starts out null.
    PelkoResponse::Raise(PelkoResponse::onJigsawInitFinish,
                         {false, "before", PelkoMapSizeType::_64, nullptr});
    // An assertion that stops the test, since the next lines index the first entry.
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0]->customData, nullptr) << "no start yet";
    EXPECT_FALSE(finishes[0]->success);
    auto context = Context(PicViewType::Daily);
    PelkoParade::UI::GameLoadingCtrl::Instance()->StartLoading("no_such_picture", PelkoMapSizeType::_36,
                                                               context);
    ASSERT_TRUE(StepUntil([&finishes] { return finishes.size() == 2; }, true));
    EXPECT_FALSE(finishes[1]->success) << "a picture the CDN does not have";
    // Compares pointers: the finish must hand on the very object given to StartLoading, not an
    // equal one.
    EXPECT_EQ(finishes[1]->customData, context);
    EXPECT_EQ(calls, std::vector<std::string>{}) << "a failed load opens nothing";
    // This finish names another picture and still carries the context, so the bridge neither
    // matches by picture nor drops the context after the first finish.
    PelkoResponse::Raise(PelkoResponse::onJigsawInitFinish, {false, "other", PelkoMapSizeType::_36, nullptr});
    EXPECT_EQ(finishes.back()->customData, context);
}

}  // namespace
