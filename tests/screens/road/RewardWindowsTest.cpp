/*
 * Follows a gain of gems or hints from the saved count through the reward windows to the count the
 * player sees. A test saves or makes up a record of start and end numbers, opens a window with it,
 * claims where needed and steps frame by frame, measuring when the displayed count moves and when
 * the window closes. Stored and displayed counts are separate: the first changes at once, the
 * second as icons land. Derived fixtures cover the flow controller, the subscription windows and
 * the older panels, and the last one takes screenshots at several sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/manager/DataHelper.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/IPropShowWindow.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/CommonAnimationRewardWindow.h"
#include "screens/flow/GameFinishedRewardWindow.h"
#include "screens/flow/RewardNewWindow.h"
#include "screens/flow/RewardWindow.h"
#include "screens/flow/SubscribeDailyRewardWindow.h"
#include "screens/flow/SubscribeRewardWindow.h"
#include "screens/road/UILogicController.h"
#include "tests/data/DataFixture.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenSizes.h"

namespace {

using KestinGame::PropType;
using PelkoParade::QD::DataHelper;
using PelkoParade::QD::PropChangedReason;
using PelkoParade::UI::CommonAnimationRewardWindow;
using PelkoParade::UI::GameFinishedRewardWindow;
using PelkoParade::UI::PropRewardAniData;
using PelkoParade::UI::RewardNewWindownData;

// The reward windows over the data layer of fake content, the main popup scene active; a gain is
// saved first and then shown, as the callers do.
class RewardWindowsTest : public ScreenTests::ScreenFixture<DataTests::DataFixture> {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Boot comes first, since the popup manager and the data layer are used right after it. The
    // popup scene has to be active for queued windows to show.
    RewardWindowsTest() {
        Boot();
        KavoFramWork::PopManager::Instance()->SetActive(KavoFramWork::PopWindowScene::Menu, true);
        m_Closed = KestinGame::UIBridge::OnRewardNewWindowClose.Subscribe([this] { ++closes; });
    }
    // Saves the gain and returns its record, from the count before to the count after.
    static PropRewardAniData Gain(PropType type, int count) {
        // Read before the change, because the record needs both ends: with 10 gems stored, a gain
        // of 3 returns 10 and 13.
        const int before = DataHelper::GetPropCount(type);
        DataHelper::AddPropCount(type, count, PropChangedReason::Editor, false, false);
        return {type, before, before + count};
    }
    // Queues the fly-in and steps until it has started flying (the frame after its show).
    CommonAnimationRewardWindow* Fly(std::vector<PropRewardAniData> gains) {
        // Queued, not shown directly, so the first Step brings the window up and the second starts
        // the flight. The times measured by the tests count from the end of this helper.
        CommonAnimationRewardWindow::Queue({PropChangedReason::Editor, std::move(gains)});
        Step();
        EXPECT_TRUE(FlyShown());
        Step();
        return Manager().GetWindow<CommonAnimationRewardWindow>(false, false);
    }
    // Steps frame by frame until the condition holds; the seconds it took (at most 5).
    float SecondsUntil(const std::function<bool()>& condition) {
        // The condition is tested before the first step, so one that already holds gives 0. After
        // 300 frames the result is 5 s without a failure of its own; the caller's comparison has
        // to catch it.
        int frames = 0;
        while (!condition() && frames < 300) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }
    bool FlyShown() { return Manager().IsWindowShown<CommonAnimationRewardWindow>(); }
    static int Shown(PropType type) { return DataHelper::GetPropCount_Show(type); }

    int closes = 0;

private:
    KavoFramWork::Subscription m_Closed;
};

TEST_F(RewardWindowsTest, IconsLandUnitByUnitGemsFirstAndTheWindowClosesAfterTheLast) {
    const PropRewardAniData gems = Gain(PropType::Gem, 30);
    const PropRewardAniData hints = Gain(PropType::Hint, 5);
    // The hints are passed first although the gems must fly first, so the order comes from the
    // window and not from the list.
    CommonAnimationRewardWindow* window = Fly({hints, gems});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(PropType::Gem), gems.startNumber);
    EXPECT_EQ(window->gemProp()->numTxt()->GetText(), std::to_string(gems.startNumber));

    // A unit lands 1 s after its icon starts; the icons start 0.02 s apart, the 30 gems first, so
    // the last hint lands 0.68 s after the first gem and the window closes 1.5 s after that.
    const float firstGem = SecondsUntil([&] { return Shown(PropType::Gem) > gems.startNumber; });
    EXPECT_NEAR(firstGem, 1.0f, 2 * kFrame);
    EXPECT_EQ(Shown(PropType::Hint), hints.startNumber);
    // The last of 30 gems starts 29 gaps after the first: 29 x 0.02 s is 0.58 s. The hints must
    // still be at their start number by then.
    const float lastGem = SecondsUntil([&] { return Shown(PropType::Gem) == gems.endNumber; });
    EXPECT_NEAR(lastGem, 0.58f, kFrame);
    EXPECT_EQ(window->gemProp()->numTxt()->GetText(), std::to_string(gems.endNumber));
    EXPECT_EQ(Shown(PropType::Hint), hints.startNumber);
    // The fifth hint is the 35th icon, 34 gaps after the first gem: 34 x 0.02 s is 0.68 s. The
    // measured part began at the last gem, hence the sum below.
    const float lastHint = SecondsUntil([&] { return Shown(PropType::Hint) == hints.endNumber; });
    EXPECT_NEAR(lastGem + lastHint, 0.68f, kFrame);
    EXPECT_EQ(window->hintProp()->numTxt()->GetText(), std::to_string(hints.endNumber));
    EXPECT_EQ(closes, 0);
    const float closed = SecondsUntil([&] { return !FlyShown(); });
    EXPECT_NEAR(closed, 0.4f + 0.1f, kFrame);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Shown(PropType::Gem), DataHelper::GetPropCount(PropType::Gem));
}

TEST_F(RewardWindowsTest, AnIconFliesIntoItsCounterAndGoesBackToThePool) {
    const PropRewardAniData gems = Gain(PropType::Gem, 3);
    CommonAnimationRewardWindow* window = Fly({gems});
    // The first icon's flight ends at 1.2 s.
    StepSeconds(1.22f);
    Engine::SceneObject* pool = window->gemProp()->GetSceneObject()->FindChild("Fly/Pool");
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->GetChildCount(), 3u);
    const Engine::Vector3 landed = pool->GetChild(0)->GetTransform()->GetPosition();
    const Engine::Vector3 target = window->gemProp()->icon()->GetPosition();
    EXPECT_NEAR(landed.x, target.x, 1.0f);
    EXPECT_NEAR(landed.y, target.y, 1.0f);
    StepSeconds(1.0f);
    ASSERT_FALSE(FlyShown());
    EXPECT_EQ(window->gemProp()->IdleIconCount(), 3u);

    // A second gain reuses the idle icons.
    Fly({Gain(PropType::Gem, 2)});
    StepSeconds(2.0f);
    EXPECT_EQ(pool->GetChildCount(), 3u);
    EXPECT_EQ(window->gemProp()->IdleIconCount(), 3u);
}

TEST_F(RewardWindowsTest, NothingToFlyFadesOutRightAwayAndNoDataPlaysNothing) {
    const int gems = DataHelper::GetPropCount(PropType::Gem);
    // One record gains nothing and the other would lose two, from 5 to 3. Neither sends an icon,
    // so the window must be gone within 0.15 s and still report its closing once.
    Fly({{PropType::Gem, gems, gems}, {PropType::Hint, 5, 3}});
    StepSeconds(0.15f);
    EXPECT_FALSE(FlyShown());
    EXPECT_EQ(closes, 1);

    Manager().ShowWindow<CommonAnimationRewardWindow>(true);
    StepSeconds(3.0f);
    EXPECT_TRUE(FlyShown()) << "without data the window logs and stays";
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardWindowsTest, TheFinishedPictureWindowNamesTheGainAndItsClaimFliesItIn) {
    auto args = std::make_shared<PelkoParade::UI::GameFinishedRewardWindowArgs>();
    args->reason = PropChangedReason::FinishLevel;
    args->propInfos = {{PropType::Gem, 100, 145}};
    auto* window = Manager().ShowWindow<GameFinishedRewardWindow>(
        true, std::make_shared<KavoFramWork::UIWindowContextData>("", args));
    auto text = [window](const char* path) {
        return window->GetSceneObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Content/Main/Count"), "+45");
    EXPECT_EQ(text("Content/Main/Desc"), "Gems + 45");
    // 0.6 s is still within the fade-in, where a claim has to be ignored. Together with the 0.7 s
    // below it makes 1.3 s, after which the same call is accepted.
    StepSeconds(0.6f);
    window->OnClaimClick();
    EXPECT_TRUE(Manager().IsWindowShown<GameFinishedRewardWindow>()) << "no claim during the fade-in";
    StepSeconds(0.7f);
    window->OnClaimClick();
    Step();
    EXPECT_FALSE(Manager().IsWindowShown<GameFinishedRewardWindow>());
    ASSERT_TRUE(FlyShown());
    // The display starts from the record's 100 and not from the stored count, since this gain was
    // never saved.
    EXPECT_EQ(Shown(PropType::Gem), 100);
}

// Gains made with the reward window asked for fly in through the flow controller, one window a
// gain with the gain's reason; a gain without the ask only updates the counts.
class FlowRewardTest : public RewardWindowsTest {
protected:
    // The controller is created here, after the base constructor has booted the data layer it
    // works with.
    FlowRewardTest() { PelkoParade::UI::UILogicController::Instance(); }
    ~FlowRewardTest() override {
        // The controller is a singleton and would outlive the test. It is reset before the base
        // fixture is torn down, so later tests run without it.
        KavoFramWork::SingletonTestAccess::Reset<PelkoParade::UI::UILogicController>();
    }
};

TEST_F(FlowRewardTest, GainsAskingForTheRewardWindowFlyInOneWindowAGainWithItsReason) {
    for (PropChangedReason reason : {PropChangedReason::DailyReward, PropChangedReason::FinishLevel,
                                     PropChangedReason::WatchVideo, PropChangedReason::PurchaseSub}) {
        SCOPED_TRACE(static_cast<int>(reason));
        const int gems = DataHelper::GetPropCount(PropType::Gem);
        const int hints = DataHelper::GetPropCount(PropType::Hint);
        // The first number is the hints, the second the gems. With 0 hints the window must get one
        // record only; with 2 it gets one for each kind, all in a single window.
        DataHelper::AddMultiPropCount(reason == PropChangedReason::PurchaseSub ? 2 : 0, 6, reason, true);
        Step();
        ASSERT_TRUE(FlyShown());
        const RewardNewWindownData* data =
            Manager().GetWindow<CommonAnimationRewardWindow>(false, false)->ViewData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->reason, reason);
        EXPECT_EQ(Shown(PropType::Gem), gems);
        EXPECT_EQ(data->parameters.size(), reason == PropChangedReason::PurchaseSub ? 2u : 1u);
        // A window with nothing to fly is gone within 0.15 s, so more than 1 s shows that icons
        // really flew.
        EXPECT_GT(SecondsUntil([] { return !Manager().IsWindowShown<CommonAnimationRewardWindow>(); }), 1.0f);
        EXPECT_EQ(Shown(PropType::Gem), gems + 6);
        EXPECT_EQ(Shown(PropType::Hint), DataHelper::GetPropCount(PropType::Hint));
        EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint) - hints,
                  reason == PropChangedReason::PurchaseSub ? 2 : 0);
    }
    DataHelper::AddPropCount(PropType::Gem, 3, PropChangedReason::Purchase, false, false);
    // Two frames are enough for a queued window to come up, so its absence afterwards means that
    // none was queued.
    Step(2);
    EXPECT_FALSE(FlyShown());
    EXPECT_EQ(Shown(PropType::Gem), DataHelper::GetPropCount(PropType::Gem));
}

// The subscription windows hand their props to the fly-in; a show without data keeps the record,
// another record clears it, and a claim without one only closes the window.
class SubscriptionRewardTest : public RewardWindowsTest {
protected:
    // The same run for both subscription windows; Args needs a reason and propInfos. The gains are
    // made up and not saved, so the 7 gems and 2 hints shown after the claim can only come from
    // the record that was handed over.
    template <class Window, class Args>
    void ClaimHandsOver() {
        auto args = std::make_shared<Args>();
        args->reason = PropChangedReason::PurchaseSub;
        args->propInfos = {{PropType::Hint, 2, 4}, {PropType::Gem, 7, 9}};
        auto show = [this](std::any data) {
            return Manager().ShowWindow<Window>(
                true, std::make_shared<KavoFramWork::UIWindowContextData>("", std::move(data)));
        };
        Window* window = show(args);
        StepSeconds(1.3f);
        window->OnClaimClick();
        Step();
        EXPECT_FALSE(window->IsShown());
        ASSERT_TRUE(FlyShown());
        EXPECT_EQ(Shown(PropType::Gem), 7);
        EXPECT_EQ(Shown(PropType::Hint), 2);
        StepSeconds(3.0f);
        EXPECT_FALSE(FlyShown());

        // An empty std::any carries no record, so the window must keep the one from the first
        // show. The pointer comparison proves that it is the same object.
        show({});
        EXPECT_EQ(window->Args(), args.get());
        StepSeconds(1.3f);
        Manager().HideWindow(window, false, nullptr);
        // A string is a record of another type. It has to clear the kept one, so that the claim
        // below cannot fly in the gains of an earlier show.
        show(std::string("another record"));
        EXPECT_EQ(window->Args(), nullptr);
        StepSeconds(1.3f);
        window->OnClaimClick();
        Step();
        EXPECT_FALSE(window->IsShown());
        EXPECT_FALSE(FlyShown());
    }
};

TEST_F(SubscriptionRewardTest, DailyGemsAndPurchaseRewardsFlyInOnClaim) {
    {
        SCOPED_TRACE("daily");
        ClaimHandsOver<PelkoParade::UI::SubscribeDailyRewardWindow,
                       PelkoParade::UI::SubscribeDailyRewardWindowArgs>();
    }
    {
        SCOPED_TRACE("purchase");
        ClaimHandsOver<PelkoParade::UI::SubscribeRewardWindow, PelkoParade::UI::SubscribeRewardWindowArgs>();
    }
}

// A window below the reward panels that shows a hint counter of its own (its whole area).
class HintCounterWindow final : public KavoFramWork::BaseWindow, public KavoFramWork::IPropShowWindow {
public:
    // Null says that this window has no gem counter, which is why a gem gain above it still gets
    // the full panel.
    Engine::RectTransform* GetGemRect() const override { return nullptr; }
    Engine::RectTransform* GetHintRect() const override {
        return static_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform());
    }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty&) override {}
};
// Initialised at namespace scope, so the window's path is declared before the tests run. The bool
// exists just to make that call happen, hence maybe_unused.
[[maybe_unused]] const bool kHintCounterDeclared =
    KavoFramWork::UIResPath<HintCounterWindow>("UI/Prefabs/CommonView/Panel_CommonTipView");

// The older reward panels: pop-in, claim, one icon a unit into a counter, then they close.
class RewardPanelTest : public RewardWindowsTest {
protected:
    static constexpr Engine::Vector2 kClaimButton{540, 570};
    static constexpr Engine::Vector2 kOutsideThePanel{540, 200};

    // Shown directly and not queued, so the times in the panel tests count from this call.
    template <class Window>
    Window* Open(PropChangedReason reason, std::vector<PropRewardAniData> gains) {
        auto data = std::make_shared<RewardNewWindownData>(RewardNewWindownData{reason, std::move(gains)});
        return Manager().ShowWindow<Window>(true,
                                            std::make_shared<KavoFramWork::UIWindowContextData>("", data));
    }
    static float Alpha(Engine::Component* window, const char* path) {
        return window->GetSceneObject()->FindChild(path)->GetComponent<Engine::CanvasGroup>()->GetAlpha();
    }
    static std::string Text(Engine::Component* window, const char* path) {
        return window->GetSceneObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(RewardPanelTest, TheNewPanelPopsInAndItsClaimFliesEachUnitInThenCloses) {
    const PropRewardAniData gems = Gain(PropType::Gem, 3);
    const PropRewardAniData hints = Gain(PropType::Hint, 2);
    auto* window = Open<PelkoParade::UI::RewardNewWindow>(PropChangedReason::Editor, {hints, gems});
    EXPECT_EQ(Text(window, "Title/Label"), "Reward");
    EXPECT_EQ(window->gemLine()->rectTransform()->GetAnchoredPosition(), (Engine::Vector2{222, 0}));
    EXPECT_EQ(window->hintLine()->rectTransform()->GetAnchoredPosition(), (Engine::Vector2{-222, 0}));
    EXPECT_EQ(window->gemLine()->numTxt()->GetText(), "Gems x 3");
    EXPECT_EQ(window->gemProp()->numTxt()->GetText(), std::to_string(gems.startNumber));
    EXPECT_TRUE(window->hintProp()->isShown());

    Tap(kClaimButton);  // still popping in: the buttons take no clicks
    StepSeconds(0.4f);
    EXPECT_NEAR(window->gemLine()->rectTransform()->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(Alpha(window, "Enter"), 1.0f);
    Tap(kClaimButton);
    StepSeconds(0.3f);
    Tap(kOutsideThePanel);  // a second claim, while the icons fly, changes nothing
    // The panel fades over 0.2 s, then a unit counts 1.4 s after its icon starts, 0.02 s apart.
    const float firstGem =
        0.3f + 4 * kFrame + SecondsUntil([&] { return Shown(PropType::Gem) > gems.startNumber; });
    EXPECT_NEAR(firstGem, 0.2f + 1.4f, 2 * kFrame);
    EXPECT_EQ(Alpha(window, "Enter"), 0.0f);
    EXPECT_EQ(Shown(PropType::Hint), hints.startNumber);
    const float lastHint = SecondsUntil([&] { return Shown(PropType::Hint) == hints.endNumber; });
    // Three gems and two hints make five icons, so the last lands four gaps of 0.02 s after the
    // first.
    EXPECT_NEAR(lastHint, 0.08f, kFrame);
    EXPECT_EQ(Shown(PropType::Gem), gems.endNumber);
    EXPECT_EQ(closes, 0);
    const float closed =
        SecondsUntil([&] { return !Manager().IsWindowShown<PelkoParade::UI::RewardNewWindow>(); });
    EXPECT_NEAR(closed, 0.1f, kFrame);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(window->gemProp()->IdleIconCount(), 3u) << "one icon a unit, back in the pool";
    EXPECT_EQ(window->ViewData(), nullptr);
}

TEST_F(RewardPanelTest, TitlesFollowTheReasonAndASingleLineSitsInTheMiddle) {
    struct Case {
        PropChangedReason reason;
        const char* title;
    };
    for (const Case& c : {Case{PropChangedReason::PurchaseSub, "Your Privilege"},
                          Case{PropChangedReason::VipDailyReward, "Premium Daily Gems"},
                          Case{PropChangedReason::DailyReward, "Reward"}}) {
        auto* window = Open<PelkoParade::UI::RewardNewWindow>(c.reason, {Gain(PropType::Hint, 1)});
        EXPECT_EQ(Text(window, "Title/Label"), c.title);
        EXPECT_FALSE(window->gemLine()->isShown());
        EXPECT_EQ(window->hintLine()->rectTransform()->GetAnchoredPosition(), (Engine::Vector2{0, 0}));
        EXPECT_FALSE(window->gemProp()->isShown());
        StepSeconds(0.5f);
        // Called at 0.5 s, after the 0.4 s pop-in. The 2 s that follow cover fade, flight and
        // closing, about 1.7 s, so the window is free for the next reason.
        window->OnClaimClick();
        StepSeconds(2.0f);
        ASSERT_FALSE(window->IsShown()) << c.title;
    }
}

TEST_F(RewardPanelTest, AVideoRewardClaimsByItselfHalfASecondAfterThePopInUnlessTappedFirst) {
    const PropRewardAniData gems = Gain(PropType::Gem, 1);
    auto* window = Open<PelkoParade::UI::RewardNewWindow>(PropChangedReason::WatchVideo, {gems});
    EXPECT_FALSE(window->GetSceneObject()->FindChild("Enter/Claim")->GetActiveSelf());
    // 0.4 s pop-in, 0.5 s wait, 0.2 s fade, 1.4 s for the unit.
    const float counted = SecondsUntil([&] { return Shown(PropType::Gem) == gems.endNumber; });
    EXPECT_NEAR(counted, 0.4f + 0.5f + 0.2f + 1.4f, 3 * kFrame);
    StepSeconds(0.2f);
    ASSERT_FALSE(window->IsShown());

    Open<PelkoParade::UI::RewardNewWindow>(PropChangedReason::FinishLevel, {Gain(PropType::Gem, 1)});
    // 0.45 s lies after the pop-in at 0.4 s and before the automatic claim at 0.9 s, the only
    // stretch where the claim is pending and a tap can come first.
    StepSeconds(0.45f);
    EXPECT_TRUE(window->AutoClaimPending());
    Tap(kOutsideThePanel);
    EXPECT_FALSE(window->AutoClaimPending()) << "the tap claimed and the wait is over";
    StepSeconds(2.0f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(Shown(PropType::Gem), DataHelper::GetPropCount(PropType::Gem));
}

TEST_F(RewardPanelTest, OverAWindowWithItsOwnHintCounterHintsFlyThereWithoutAPanel) {
    Manager().ShowWindow<HintCounterWindow>(false);
    const PropRewardAniData hints = Gain(PropType::Hint, 2);
    auto* window = Open<PelkoParade::UI::RewardNewWindow>(PropChangedReason::Editor, {hints});
    EXPECT_EQ(Alpha(window, "Enter"), 0.0f);
    EXPECT_EQ(Alpha(window, "Title"), 0.0f);
    EXPECT_FALSE(window->hintProp()->isShown());
    // The first icon's flight ends 1.4 s after the show, on the counter of the window below.
    StepSeconds(1.38f);
    Engine::SceneObject* pool = window->hintProp()->GetSceneObject()->FindChild("Fly/Pool");
    ASSERT_GE(pool->GetChildCount(), 1u);
    const Engine::Vector3 landed = pool->GetChild(0)->GetTransform()->GetPosition();
    const Engine::Vector3 target =
        Manager().GetWindow<HintCounterWindow>(false, false)->GetHintRect()->GetPosition();
    EXPECT_NEAR(landed.x, target.x, 2.0f);
    EXPECT_NEAR(landed.y, target.y, 2.0f);
    StepSeconds(0.3f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(Shown(PropType::Hint), hints.endNumber);

    // The window below shows no gem counter, so a gem gain gets the panel.
    window = Open<PelkoParade::UI::RewardNewWindow>(PropChangedReason::Editor, {Gain(PropType::Gem, 2)});
    EXPECT_EQ(Alpha(window, "Enter"), 1.0f);
    EXPECT_TRUE(window->gemProp()->isShown());
}

TEST_F(RewardPanelTest, TheOldPanelShowsBothLinesAndAnyOfItsButtonsClaims) {
    const PropRewardAniData gems = Gain(PropType::Gem, 4);
    auto* window = Open<PelkoParade::UI::RewardWindow>(PropChangedReason::Editor, {gems});
    EXPECT_EQ(window->gemLine()->numTxt()->GetText(), "Gems x 4");
    EXPECT_TRUE(window->hintLine()->isShown());
    // This panel keeps the line of a kind that was not gained and puts a question mark for its
    // number, where the new panel hides the line.
    EXPECT_EQ(window->hintLine()->numTxt()->GetText(), "Hints x ?");
    EXPECT_TRUE(window->gemProp()->isShown());
    EXPECT_FALSE(window->hintProp()->isShown());
    StepSeconds(0.5f);
    window->GetSceneObject()->FindChild("Enter/Close")->GetComponent<Engine::Button>()->GetOnClick().Invoke();
    const float counted = SecondsUntil([&] { return Shown(PropType::Gem) == gems.endNumber; });
    // 0.2 s fade, 1.4 s flight and three gaps of 0.02 s for the fourth gem make 1.66 s.
    EXPECT_NEAR(counted, 0.2f + 1.4f + 0.06f, 2 * kFrame);
    StepSeconds(0.2f);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(closes, 0) << "only the new panel tells that it closed";
}

// Each reward window as a player sees it, on a phone and on a tablet.
class RewardWindowShots : public RewardWindowsTest,
                          public ::testing::WithParamInterface<std::pair<int, const char*>> {
protected:
    // The parameter holds the width and a name for the size; the height is 1920 in each case. It
    // is set before a test shows its window.
    RewardWindowShots() { SetScreen(GetParam().first, 1920); }
    template <class Window, class Args>
    void ShowClaimWindow(PropChangedReason reason, int gems) {
        auto args = std::make_shared<Args>();
        args->reason = reason;
        args->propInfos = {{PropType::Gem, 100, 100 + gems}};
        Manager().ShowWindow<Window>(true, std::make_shared<KavoFramWork::UIWindowContextData>("", args));
        // Past the fade-in, which is over by 1.3 s in the claim tests, so the picture shows the
        // finished window.
        StepSeconds(1.4f);
    }
    // The size's name is part of the file name, which keeps the sizes from overwriting each other.
    // The name given must likewise be unique among the tests here. The result tells whether the
    // capture worked, not whether the picture looks right.
    static bool Shot(const std::string& name) {
        return Engine::ScreenCapture::CaptureScreenshot("reward-" + name + "-" + GetParam().second + ".png");
    }
};

TEST_P(RewardWindowShots, FlyIn) {
    Fly({Gain(PropType::Gem, 30), Gain(PropType::Hint, 5)});
    // Units count from 1 s on and the first flight ends at 1.2 s, so at 1.15 s the counter is
    // already moving while icons are still in the air.
    StepSeconds(1.15f);
    EXPECT_TRUE(Shot("fly"));
}

TEST_P(RewardWindowShots, FinishedPicture) {
    ShowClaimWindow<GameFinishedRewardWindow, PelkoParade::UI::GameFinishedRewardWindowArgs>(
        PropChangedReason::FinishLevel, 45);
    EXPECT_TRUE(Shot("finished"));
}

TEST_P(RewardWindowShots, SubscriptionDaily) {
    ShowClaimWindow<PelkoParade::UI::SubscribeDailyRewardWindow,
                    PelkoParade::UI::SubscribeDailyRewardWindowArgs>(PropChangedReason::VipDailyReward, 20);
    EXPECT_TRUE(Shot("sub-daily"));
}

TEST_P(RewardWindowShots, SubscriptionPurchase) {
    ShowClaimWindow<PelkoParade::UI::SubscribeRewardWindow, PelkoParade::UI::SubscribeRewardWindowArgs>(
        PropChangedReason::PurchaseSub, 100);
    EXPECT_TRUE(Shot("sub-purchase"));
}

TEST_P(RewardWindowShots, NewPanel) {
    auto data = std::make_shared<RewardNewWindownData>(RewardNewWindownData{
        PropChangedReason::DailyReward, {Gain(PropType::Gem, 30), Gain(PropType::Hint, 2)}});
    Manager().ShowWindow<PelkoParade::UI::RewardNewWindow>(
        true, std::make_shared<KavoFramWork::UIWindowContextData>("", data));
    // Taken after the 0.4 s pop-in and without a claim, so the panel stands at full size with its
    // icons not yet flying.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shot("new-panel"));
}

TEST_P(RewardWindowShots, OldPanel) {
    auto data = std::make_shared<RewardNewWindownData>(
        RewardNewWindownData{PropChangedReason::Editor, {Gain(PropType::Gem, 15)}});
    Manager().ShowWindow<PelkoParade::UI::RewardWindow>(
        true, std::make_shared<KavoFramWork::UIWindowContextData>("", data));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shot("old-panel"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RewardWindowShots, ScreenTests::PhoneAndTablet(), ScreenTests::SizeName());

}  // namespace
