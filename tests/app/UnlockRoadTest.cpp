/*
 * Follows a locked gallery picture through its unlock window, by gems, by a rewarded video or by
 * closing it, and through the side window that gives gems for a video. TapLockedPicture sets the
 * balance, taps the picture and stores both the picture and its window, which the checks then
 * read. Results are checked on two levels: the saved data through DataHelper, and the windows,
 * texts and toasts the player sees. The waits between them matter, since saved values change
 * before the animations that show them.
 */
#include <gtest/gtest.h>

#include "screens/flow/CommonAnimationRewardWindow.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "services/ads/GameADManager.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::PropType;
using PelkoParade::UI::CommonAnimationRewardWindow;
using PelkoParade::UI::Panel_AdGetGemView;
using PelkoParade::UI::Panel_LevelSelectView;
using PelkoParade::UI::Panel_UnlockPicView;
using PelkoParade::UI::PropsReduceWindow;

// A locked picture tapped in the gallery, unlocked for gems or a rewarded video.
class UnlockRoadTest : public RoadTests::RoadFixture {
protected:
    // Opens the gallery and taps a locked picture with the gems given.
    void TapLockedPicture(int gems) {
        OpenGallery();
        // The balance is set before the tap, so the unlock window already opens with the button
        // state and count that belong to it.
        SetGems(gems);
        auto* cell = ReadyCell(true);
        ASSERT_NE(cell, nullptr) << "the gallery shows a locked picture";
        picture = PictureOf(cell);
        TapObject(cell->GetSceneObject());
        StepSeconds(0.5f);
        ASSERT_TRUE(Shown<Panel_UnlockPicView>());
        unlock = Manager().GetWindow<Panel_UnlockPicView>(false, false);
    }
    // Reads the saved unlock state of the tapped picture, so TapLockedPicture must have run first.
    bool Unlocked() const { return DataHelper::GetPicUnlokData(picture.get(), false); }

    // Null until TapLockedPicture has found a locked cell; kept here because the checks need the
    // picture after its cell is covered or redrawn.
    PicPtr picture;
    Panel_UnlockPicView* unlock = nullptr;
};

// 30 gems are exactly the price, the lowest balance that still buys; the next test takes one gem
// less.
TEST_F(UnlockRoadTest, ThirtyGemsAreSpentCountedDownAndTheDifficultyWindowFollowsTheCount) {
    TapLockedPicture(30);
    EXPECT_FALSE(unlock->gemBtn()->IsGray());
    EXPECT_EQ(unlock->gemPropComp()->numTxt()->GetText(), "30");
    TapPart<Panel_UnlockPicView>("Content/GemButton");
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 0) << "spent before the animation";
    EXPECT_TRUE(Unlocked());
    ASSERT_TRUE(Shown<PropsReduceWindow>());
    auto* spend = Manager().GetWindow<PropsReduceWindow>(false, false);
    EXPECT_NE(spend->gemProp()->numTxt()->GetText(), "0") << "counting down from 30";
    // The count takes 0.209 s, the idle 0.2 s and the delay 0.5 s.
    StepSeconds(0.8f);
    // After 0.8 s the count is over (0.209 s) but the callback is not due before 0.209 + 0.2 + 0.5
    // = 0.909 s. The next 0.2 s bring the time to 1.0 s, past that point.
    EXPECT_EQ(spend->gemProp()->numTxt()->GetText(), "0");
    EXPECT_FALSE(Shown<Panel_LevelSelectView>()) << "the callback waits for the delay";
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown<Panel_LevelSelectView>());
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown<Panel_UnlockPicView>());
    EXPECT_FALSE(Shown<PropsReduceWindow>());
}

// One gem below the price: the grey button still takes the tap and answers with a toast, while the
// balance and the lock stay as they were.
TEST_F(UnlockRoadTest, TwentyNineGemsGreyTheGemButtonAndATapAsksForMoreGems) {
    TapLockedPicture(29);
    EXPECT_TRUE(unlock->gemBtn()->IsGray());
    TapPart<Panel_UnlockPicView>("Content/GemButton");
    EXPECT_EQ(ToastText(), "Need more gems");
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 29);
    EXPECT_FALSE(Unlocked());
    EXPECT_TRUE(Shown<Panel_UnlockPicView>());
    EXPECT_FALSE(Shown<PropsReduceWindow>());
}

// With no gems at all, the unlock can come from nothing but the video's reward.
TEST_F(UnlockRoadTest, AVideoUnlocksOnlyWithItsRewardAndThenOpensTheDifficultyWindow) {
    TapLockedPicture(0);
    // Longer than the one second between the ads' ready reports, so that one has arrived before
    // the button is checked.
    StepSeconds(1.2f);
    ASSERT_FALSE(unlock->adBtn()->IsGray()) << "the ads report a ready video every second";
    TapPart<Panel_UnlockPicView>("Content/AdButton");
    EXPECT_TRUE(SDK::GameADManager::Instance()->IsIVCold()) << "a video keeps interstitials away";
    FinishAd(false);
    EXPECT_FALSE(Unlocked()) << "closed before its reward";
    EXPECT_TRUE(Shown<Panel_UnlockPicView>());
    // Gives the ads time to report the next video ready, as the first one has been used.
    StepSeconds(1.5f);
    TapPart<Panel_UnlockPicView>("Content/AdButton");
    FinishAd(true);
    EXPECT_TRUE(Unlocked());
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown<Panel_LevelSelectView>());
    EXPECT_FALSE(Shown<Panel_UnlockPicView>());
}

// 50 gems would pay for the picture, so the unchanged balance shows that closing does not buy it.
TEST_F(UnlockRoadTest, ClosingLeavesThePictureLockedAndOpensNothing) {
    TapLockedPicture(50);
    TapPart<Panel_UnlockPicView>("Content/CloseButton");
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown<Panel_UnlockPicView>());
    EXPECT_FALSE(Shown<Panel_LevelSelectView>());
    EXPECT_FALSE(Unlocked());
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 50);
}

// Starts at 25 gems, below the price of 30, and ends at 35, above it, so the reward of 10 has to
// turn the grey gem button active in a window that was already open.
TEST_F(UnlockRoadTest, GemsWonInTheAdWindowRedrawTheUnlockWindowAndFlyIntoTheShownCounts) {
    TapLockedPicture(25);
    TapPart<Panel_UnlockPicView>("TopPanel/Gems/Button");
    StepSeconds(0.6f);
    ASSERT_TRUE(Shown<Panel_AdGetGemView>());
    // Taken before the video, to check later that one reward costs one of the day's count.
    const int adGemsLeft = DataHelper::GetAdGetGemRemainCount();
    StepSeconds(1.2f);
    TapPart<Panel_AdGetGemView>("Content/AdButton");
    FinishAd(true);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 35);
    ASSERT_TRUE(StepUntil([] { return Shown<CommonAnimationRewardWindow>(); }, true)) << "the gain flies in";
    // The saved count already holds the reward while the shown count waits for the flying gems: 35
    // against 25. They agree again once the reward window has closed.
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 25);
    ASSERT_TRUE(StepUntil([] { return !Shown<CommonAnimationRewardWindow>(); }, true));
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 35);
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), adGemsLeft - 1);
    EXPECT_FALSE(Shown<Panel_AdGetGemView>());
    EXPECT_TRUE(Shown<Panel_UnlockPicView>());
    EXPECT_FALSE(unlock->gemBtn()->IsGray());
    EXPECT_EQ(unlock->gemPropComp()->numTxt()->GetText(), "35");
}

// The day's ad rewards end at the count: a reward whose count was used up while its video played
// grants nothing, and with none left the video button only shows the daily-limit toast.
TEST_F(UnlockRoadTest, NoAdGemsArePaidBeyondTheDailyCount) {
    TapLockedPicture(25);
    // Stops at one, not zero, because the ad window must still agree to play a video.
    while (DataHelper::GetAdGetGemRemainCount() > 1) {
        ASSERT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    }
    TapPart<Panel_UnlockPicView>("TopPanel/Gems/Button");
    StepSeconds(1.2f);
    ASSERT_TRUE(Shown<Panel_AdGetGemView>());
    TapPart<Panel_AdGetGemView>("Content/AdButton");
    // The video has to be running before the last reward is taken away; otherwise the tap would
    // meet an empty count and play none.
    ASSERT_NE(ShownAd(), nullptr);
    ASSERT_TRUE(DataHelper::ReduceWatchAdToGetGemCount()) << "the last reward goes elsewhere meanwhile";
    FinishAd(true);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 25);
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), 0);
    EXPECT_FALSE(Shown<Panel_AdGetGemView>());

    // Second half of the test: the count is now 0 before the tap, so the refusal comes from the
    // button and not from the reward.
    TapPart<Panel_UnlockPicView>("TopPanel/Gems/Button");
    StepSeconds(1.2f);
    ASSERT_TRUE(Shown<Panel_AdGetGemView>());
    TapPart<Panel_AdGetGemView>("Content/AdButton");
    StepSeconds(0.3f);
    EXPECT_EQ(ShownAd(), nullptr) << "no video is played for nothing";
    EXPECT_EQ(ToastText(), "Daily limit exceeded");
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 25);
}

// The player hears why nothing came, and the sheet stays for another try, which then pays.
TEST_F(UnlockRoadTest, AnAdClosedBeforeItsRewardSaysSoKeepsTheSheetAndGivesNoGems) {
    OpenGallery();
    SetGems(5);
    // Opens the ad window directly, without a locked picture, so the picture and unlock members
    // stay null in this test.
    Panel_AdGetGemView::ShowView();
    StepSeconds(1.5f);
    const int adGemsLeft = DataHelper::GetAdGetGemRemainCount();
    auto* window = Manager().GetWindow<Panel_AdGetGemView>(false, false);
    EXPECT_EQ(window->gemNumTxt()->GetText(), std::to_string(adGemsLeft));
    TapPart<Panel_AdGetGemView>("Content/AdButton");
    FinishAd(false);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 5);
    // A video without its reward leaves the day's count alone, so the second try below can still
    // be paid from it.
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), adGemsLeft);
    EXPECT_EQ(ToastText(), Panel_AdGetGemView::kNoRewardKey);
    StepSeconds(0.6f);
    ASSERT_TRUE(Shown<Panel_AdGetGemView>()) << "the sheet stays";

    StepSeconds(1.5f);
    TapPart<Panel_AdGetGemView>("Content/AdButton");
    FinishAd(true);
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 5 + Panel_AdGetGemView::kRewardGems);
    EXPECT_EQ(DataHelper::GetAdGetGemRemainCount(), adGemsLeft - 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown<Panel_AdGetGemView>());
}

}  // namespace
