/*
 * Plays the theme detail view of a booted game by tapping its parts, once to buy the theme with
 * gems and once to ask for more gems through the counter at its top. Both tests begin with
 * OpenTheme, which sets the balance, shows the view and stores it in the pointer that the cell
 * lookups read. Checks on windows come after stepped waits, because opening and closing take time.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/flow/PanelView_UnlockFeatureView.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/gallery/FeaturePicListItem.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "tests/app/RoadFixture.h"

namespace {

using KestinGame::PropType;
using PelkoParade::UI::FeaturePicListItem;
using PelkoParade::UI::Panel_AdGetGemView;
using PelkoParade::UI::Panel_LevelSelectView;
using PelkoParade::UI::Panel_UnlockPicView;
using PelkoParade::UI::PanelView_FeatureThemeDetailView;
using PelkoParade::UI::PanelView_UnlockFeatureView;
using PelkoParade::UI::PropsReduceWindow;

// The gem theme of the catalogue (30 gems) opened on the booted game, as its gallery card opens it.
class ThemeRoadTest : public RoadTests::RoadFixture {
protected:
    static constexpr const char* kTheme = "theme_blooms";

    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void OpenTheme(int gems) {
        OpenGallery();
        SetGems(gems);
        ASSERT_NE(DataHelper::GetNetFeatureConfig(kTheme), nullptr) << "the gallery's theme card brought it";
        detail = PanelView_FeatureThemeDetailView::ShowView(true, kTheme, {});
        ASSERT_NE(detail, nullptr);
        // The cells fill over several frames, so a tap or a badge check before this wait could
        // meet a null cell.
        ASSERT_TRUE(StepUntil([this] { return ReadyCell(0) != nullptr; }, true));
        StepSeconds(0.7f);
    }
    FeaturePicListItem* ReadyCell(int index) const { return ReadyThemeCell(*detail, index); }
    static bool VideoBadgeShown(const FeaturePicListItem& cell) {
        return cell.GetSceneObject()->FindChild("Root/Tags/Video")->GetActiveSelf();
    }

    PanelView_FeatureThemeDetailView* detail = nullptr;
};

TEST_F(ThemeRoadTest, BuyingTheThemeLiftsTheVideoLockOfEachPictureAndEachOpensTheDifficultyWindow) {
    OpenTheme(100);
    const int count = detail->grid()->DataCount();
    ASSERT_GE(count, 2);
    ASSERT_NE(ReadyCell(1), nullptr);
    // Cell 1 has to start locked, or the missing badges after the purchase would prove nothing.
    ASSERT_TRUE(VideoBadgeShown(*ReadyCell(1))) << "the catalogue locks every second theme picture by video";

    TapPart<PanelView_FeatureThemeDetailView>("Content/Unlock/Button");
    StepSeconds(0.7f);
    ASSERT_TRUE(Shown<PanelView_UnlockFeatureView>());
    TapPart<PanelView_UnlockFeatureView>("Content/Unlock/Button");
    // The purchase is over when both the unlock window and the gem spending window are gone; 100
    // gems less the price of 30 leaves the 70 checked below.
    ASSERT_TRUE(
        StepUntil([] { return !Shown<PanelView_UnlockFeatureView>() && !Shown<PropsReduceWindow>(); }, true));
    StepSeconds(0.7f);
    ASSERT_TRUE(DataHelper::IsFeatureUnlock(kTheme));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Gem), 70);

    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(StepUntil([this, i] { return ReadyCell(i) != nullptr; }, true));
        EXPECT_FALSE(VideoBadgeShown(*ReadyCell(i))) << "cell " << i;
        TapObject(ReadyCell(i)->GetSceneObject());
        StepSeconds(0.7f);
        EXPECT_FALSE(Shown<Panel_UnlockPicView>()) << "cell " << i;
        ASSERT_TRUE(Shown<Panel_LevelSelectView>()) << "cell " << i;
        // Closing the difficulty window uncovers the grid, so that the next pass can tap its own
        // cell.
        Manager().HideWindow<Panel_LevelSelectView>(false);
        StepSeconds(0.7f);
    }
}

TEST_F(ThemeRoadTest, TheGemCounterOffersGemsForAVideoUntilTodaysAreUsedUp) {
    OpenTheme(5);
    TapPart<PanelView_FeatureThemeDetailView>("Content/Top/Gems/Button");
    StepSeconds(0.7f);
    // No toast here shows that the tap took the offer path and not the daily-limit path tested
    // below.
    EXPECT_EQ(ToastText(), "");
    ASSERT_TRUE(Shown<Panel_AdGetGemView>());
    Manager().HideWindow<Panel_AdGetGemView>(false);
    StepSeconds(0.7f);

    // Uses up the day's count directly, without playing a video for each reward.
    while (DataHelper::GetAdGetGemRemainCount() > 0) {
        ASSERT_TRUE(DataHelper::ReduceWatchAdToGetGemCount());
    }
    TapPart<PanelView_FeatureThemeDetailView>("Content/Top/Gems/Button");
    EXPECT_EQ(ToastText(), "Daily limit exceeded");
    StepSeconds(0.7f);
    EXPECT_FALSE(Shown<Panel_AdGetGemView>());
}

}  // namespace
