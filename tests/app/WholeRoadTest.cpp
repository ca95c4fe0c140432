/*
 * Plays a picture from the gallery to its finished state, once as a locked picture bought with
 * gems and once as a picture of a theme. Both tests start the board from the difficulty window,
 * finish it and leave through the finish view's continue action. They then check which windows
 * return and what was saved, and the first test checks the save again after a restart. The shared
 * steps come from the road fixture, so the tests differ in the way in and the way back.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::PropType;
using KestinGame::Pelko::UI::PanelView_GameFinish;
using KestinGame::Pelko::UI::PanelView_GameView;
using PelkoParade::UI::GameMainWindow;
using PelkoParade::UI::Panel_LevelSelectView;
using PelkoParade::UI::Panel_UnlockPicView;
using PelkoParade::UI::PanelView_FeatureListView;
using PelkoParade::UI::PanelView_FeatureThemeDetailView;

// The whole road of a locked picture: unlocked for gems, started at 36 pieces, completed tile by
// tile, rewarded in the finish view, back to the gallery, and the same after a restart.
class WholeRoadTest : public RoadTests::RoadFixture {};

TEST_F(WholeRoadTest, AnUnlockedPictureIsPlayedToItsRewardAndStaysFinishedAfterARestart) {
    OpenGallery();
    SetGems(100);
    auto* cell = ReadyCell(true);
    ASSERT_NE(cell, nullptr);
    // Kept as a name, because the records are looked up by it again after the restart, when the
    // cell of the first run can't be used.
    const std::string picture = PictureOf(cell)->GetPicNameID();
    TapObject(cell->GetSceneObject());
    StepSeconds(1.0f);
    TapPart<Panel_UnlockPicView>("Content/GemButton");
    StepSeconds(2.0f);
    ASSERT_TRUE(Shown<Panel_LevelSelectView>());
    // The size has to be 36 pieces, since the reward of 5 gems counted on below belongs to that
    // size.
    ASSERT_EQ(Manager().GetWindow<Panel_LevelSelectView>(false, false)->currentType(),
              KestinGame::Pelko::PelkoMapSizeType::_36);
    StartGame();
    EXPECT_FALSE(Shown<GameMainWindow>());

    FinishBoard();
    // 100 gems less 30 for the picture leave 70, and the reward makes 75.
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 75) << "70 after the unlock, 5 for 36 pieces";
    Manager().GetWindow<PanelView_GameFinish>(false, false)->OnContinue();
    ASSERT_TRUE(StepUntil([] { return Shown<GameMainWindow>() && !Shown<PanelView_GameFinish>(); }, true));
    StepSeconds(1.0f);
    EXPECT_FALSE(Shown<PanelView_GameView>());
    ASSERT_TRUE(DataHelper::GetMyPic(picture).has_value());
    EXPECT_TRUE(DataHelper::GetMyPic(picture)->isFinished);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Gem), 75) << "the shown count follows the saved one";

    // The second run must find the gems and the finished mark in the save, as nothing sets them
    // again here.
    RestartGame();
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 75);
    ASSERT_TRUE(DataHelper::GetMyPic(picture).has_value());
    EXPECT_TRUE(DataHelper::GetMyPic(picture)->isFinished);
}

TEST_F(WholeRoadTest, AThemePictureHidesTheThemeWhileItIsPlayedAndTheThemeComesBackAfterTheReward) {
    OpenGallery();
    const std::string theme = "theme_blooms";
    ASSERT_NE(DataHelper::GetNetFeatureConfig(theme), nullptr) << "the gallery's theme card brought it";
    PanelView_FeatureThemeDetailView* detail = PanelView_FeatureThemeDetailView::ShowView(true, theme, {});
    ASSERT_TRUE(StepUntil([detail] { return ReadyThemeCell(*detail, 0) != nullptr; }, true));
    // The first name in the theme's list stands for cell 0, which is tapped below; the finished
    // record is looked up by it at the end.
    const std::string picture = detail->Config()->picList.front();
    StepSeconds(0.6f);
    ReadyThemeCell(*detail, 0)->OnClick();
    StepSeconds(1.0f);
    StartGame();
    EXPECT_FALSE(Shown<PanelView_FeatureThemeDetailView>()) << "the board is not covered";
    EXPECT_FALSE(Shown<GameMainWindow>());

    FinishBoard();
    Manager().GetWindow<PanelView_GameFinish>(false, false)->OnContinue();
    // Continuing takes several frames; waiting for the theme to show and the finish view to go
    // keeps the checks from reading a half-changed screen.
    ASSERT_TRUE(StepUntil(
        [] { return Shown<PanelView_FeatureThemeDetailView>() && !Shown<PanelView_GameFinish>(); }, true));
    // The same theme has to return, not merely some theme view.
    EXPECT_EQ(PanelView_FeatureThemeDetailView::curFeatureId(), theme);
    EXPECT_TRUE(Shown<PanelView_FeatureListView>()) << "back from the theme goes to the theme list";
    EXPECT_TRUE(Shown<GameMainWindow>());
    ASSERT_TRUE(DataHelper::GetMyPic(picture).has_value());
    EXPECT_TRUE(DataHelper::GetMyPic(picture)->isFinished);
}

}  // namespace
