/*
 * Drives the theme list, the theme detail window and the unlock confirmation through their public
 * calls, then reads the outcome from widgets, stored data and events. A test puts theme records in
 * place or lets them load, shows a window and steps simulated time until it has settled before it
 * looks up cells. Taps that start a picture reach one shared vector through a subscription, so a
 * refused tap shows as a vector that did not grow. A derived fixture repeats the detail layout at
 * two screen sizes. The closing tests need no theme window: one builds a like button by hand, the
 * other checks the background crop as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/ui/CSkeletonPlayer.h"
#include "screens/flow/PanelView_UnlockFeatureView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/gallery/ClickLikeRoot.h"
#include "screens/gallery/FeaturePicListItem.h"
#include "screens/gallery/FeatureTopPanel.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "tests/screens/gallery/BrowseFixture.h"

namespace {

using PelkoParade::UI::ClickLikeRoot;
using PelkoParade::UI::FeaturePicListItem;
using PelkoParade::UI::FeatureTopPanel;
using PelkoParade::UI::GalleryFeatureListItem;
using PelkoParade::UI::PanelView_FeatureListView;
using PelkoParade::UI::PanelView_FeatureThemeDetailView;
using PelkoParade::UI::PanelView_UnlockFeatureView;
using PelkoParade::UI::PropsReduceWindow;

class ThemeScreensTest : public ScreenTests::BrowseFixture {
protected:
    void SetUp() override {
        OpenGallery();
        m_Clicks = KestinGame::UIBridge::onPictureItemClick.Subscribe(
            [this](const std::shared_ptr<KestinGame::PictureItemClickArgs>& args) {
                started.push_back(args->picData->GetPicNameID());
            });
    }
    // Needs an id for which ShowView returns a window, since the wait reads the grid through that
    // pointer. The wait uses EXPECT because ASSERT compiles only in functions returning void; a
    // timeout is recorded as a failure and the window is still returned.
    PanelView_FeatureThemeDetailView* OpenDetail(const std::string& featureId) {
        PanelView_FeatureThemeDetailView* detail =
            PanelView_FeatureThemeDetailView::ShowView(true, featureId, {});
        Settle();
        // Game time runs so that the thumbnails' loading overlays fade out.
        EXPECT_TRUE(StepUntil([detail] { return CellsReady(*detail->grid()); }, true));
        return detail;
    }
    // Taps the grid cell after the app-wide tap cool-down.
    void TapCell(PanelView_FeatureThemeDetailView& detail, int index) {
        // The cell is looked up after this wait, so the tap reaches the one that shows the index
        // now. If it is missing, ASSERT returns from this helper only and the test body goes on.
        StepSeconds(0.6f);
        FeaturePicListItem* cell = CellAt<FeaturePicListItem>(*detail.grid(), index);
        ASSERT_NE(cell, nullptr);
        cell->OnClick();
    }
    // Null both when the window does not exist and when it exists but is hidden, so a comparison
    // with nullptr answers whether the confirmation is on screen.
    PanelView_UnlockFeatureView* ShownConfirmation() {
        auto* confirm = Manager().GetWindow<PanelView_UnlockFeatureView>(false, false);
        return confirm != nullptr && confirm->IsShown() ? confirm : nullptr;
    }
    static int BottomPadding(PanelView_FeatureThemeDetailView& detail) {
        return detail.grid()->paddingBottom();
    }

    std::vector<std::string> started;
    // Members are destroyed in reverse order, so the subscription goes before the vector its
    // handler writes to. Keep it declared after that vector.
    KavoFramWork::Subscription m_Clicks;
};

// Reads the data entries, not the cells, so rows outside the visible area are included. Order
// matters to the callers: they compare the whole sequence or look at the last name.
std::vector<std::string> EntryNames(KavoFramWork::ScrollView& view) {
    std::vector<std::string> names;
    for (int i = 0; i < view.DataCount(); ++i) {
        names.push_back(view.GetDataByIndex(i)->GetTemplateName());
    }
    return names;
}

// With the themes loaded up front the first fill already reaches the end: two cards and the
// closing tip make three entries, and asking for another page must leave it at three.
TEST_F(ThemeScreensTest, TheThemeListShowsEveryCardWithItsPictureCountAndEndsWithTheEndTip) {
    LoadAllThemes();
    PanelView_FeatureListView::ShowView(true);
    Settle();
    auto* list = Manager().GetWindow<PanelView_FeatureListView>(false, false);
    ASSERT_TRUE(StepUntil([list] { return list->list()->DataCount() > 0; }));
    EXPECT_EQ(EntryNames(*list->list()),
              (std::vector<std::string>{"FeatureListItem", "FeatureListItem", "EndFeatureTipPanel"}));
    EXPECT_FALSE(list->loadingPanel()->GetActiveSelf());
    EXPECT_EQ(list->list()->paddingTop(), 250) << "the top bar's height, without a notch";
    EXPECT_FALSE(list->pullRefresh()->GetEnabled()) << "nothing more to load at the end";
    list->LoadNextPage();
    EXPECT_EQ(list->list()->DataCount(), 3) << "no loading row at the end";
    auto* card = CellAt<GalleryFeatureListItem>(*list->list(), 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->GetSceneObject()->FindChild("Root/Count/Text")->GetComponent<Engine::Text>()), "2")
        << "the number of pictures, not the finished ones";
}

TEST_F(ThemeScreensTest, ThemeCardsOpenTheDetailAndSeeingANewThemeDropsItsNewTag) {
    LoadAllThemes();
    PanelView_FeatureListView::ShowView(true);
    Settle();
    auto* list = Manager().GetWindow<PanelView_FeatureListView>(false, false);
    ASSERT_TRUE(StepUntil([list] { return list->list()->DataCount() > 0; }));
    auto* card = CellAt<GalleryFeatureListItem>(*list->list(), 0);
    ASSERT_NE(card, nullptr);
    // Copied into its own string before the tap, because the tap makes the list redraw and the
    // card's item data may change with it.
    const std::string featureId = card->ItemData()->config->featureId;
    Engine::SceneObject* newTag = card->GetSceneObject()->FindChild("Root/New");
    const bool wasNew = DataHelper::HasNewTag(card->ItemData()->config.get());
    EXPECT_EQ(newTag->GetActiveSelf(), wasNew);
    StepSeconds(0.6f);
    card->OnClick();
    Settle();
    auto* detail = Manager().GetWindow<PanelView_FeatureThemeDetailView>(false, false);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsShown());
    EXPECT_EQ(PanelView_FeatureThemeDetailView::curFeatureId(), featureId);
    EXPECT_FALSE(newTag->GetActiveSelf()) << "the list redrew its cards when the tag was seen";
}

TEST_F(ThemeScreensTest, AThemeListPageAtATimeAddsOneLoadingRowAndThenTheNewCards) {
    PanelView_FeatureListView::ShowView(true);
    Settle();
    auto* list = Manager().GetWindow<PanelView_FeatureListView>(false, false);
    ASSERT_TRUE(StepUntil([list] { return list->list()->DataCount() == 1; }));
    EXPECT_TRUE(list->pullRefresh()->GetEnabled());
    // The second call comes while the first request is still running and must add nothing;
    // otherwise the names below would hold two loading rows.
    list->LoadNextPage();
    list->LoadNextPage();
    EXPECT_EQ(EntryNames(*list->list()),
              (std::vector<std::string>{"FeatureListItem", "GalleryInsertLoading"}));
    // back() needs a non-empty list, which holds because the first card stays while the page
    // loads. The final count of 3 is two cards and the tip, so the loading row was replaced, not
    // kept.
    ASSERT_TRUE(StepUntil([list] { return EntryNames(*list->list()).back() == "EndFeatureTipPanel"; }));
    EXPECT_EQ(list->list()->DataCount(), 3);
}

// Walks both sides of the price boundary. With 29 gems for a price of 30 everything but the free
// picture is refused; with exactly 30 the same tap opens the confirmation, which still buys
// nothing by itself.
TEST_F(ThemeScreensTest, ALockedThemeHasOneFreePictureAndPricesTheOthers) {
    LoadAllThemes();
    SetGems(kPricedThemePrice - 1);
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kPricedTheme);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(
        TextOf(
            detail->unlockBar()->GetSceneObject()->FindChild("Normal/Price")->GetComponent<Engine::Text>()),
        "30");
    EXPECT_TRUE(detail->unlockBar()->IsGray());
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(
                        detail->GetSceneObject()->FindChild("Content/Top")->GetTransform())
                        ->GetRect()
                        .height,
                    240.0f)
        << "no notch and no safe-area inset";
    EXPECT_EQ(BottomPadding(*detail), PanelView_FeatureThemeDetailView::kLockedBottomPadding);
    EXPECT_TRUE(CellAt<FeaturePicListItem>(*detail->grid(), 0)->FreeTagShown());
    EXPECT_FALSE(CellAt<FeaturePicListItem>(*detail->grid(), 1)->FreeTagShown());

    TapCell(*detail, 0);
    EXPECT_EQ(started, (std::vector<std::string>{detail->Config()->picList.front()}))
        << "the free picture starts";
    TapCell(*detail, 1);
    EXPECT_EQ(ToastText(), "Need more gems");
    EXPECT_EQ(ShownConfirmation(), nullptr);
    EXPECT_EQ(started.size(), 1u);
    // The toast is hidden before the next attempt, since the old text would let the following
    // check pass without a new toast.
    HideToast();
    detail->OnUnlockBtnClick();
    EXPECT_EQ(ToastText(), "Need more gems") << "the bar checks the same price";
    HideToast();

    SetGems(kPricedThemePrice);
    Step();
    EXPECT_FALSE(detail->unlockBar()->IsGray());
    TapCell(*detail, 1);
    Settle();
    ASSERT_NE(ShownConfirmation(), nullptr);
    EXPECT_EQ(ShownConfirmation()->Config()->featureId, kPricedTheme);
    EXPECT_EQ(started.size(), 1u) << "a locked picture does not start";
}

// The purchase in order, with 35 gems and a price of 30: the stored count drops to 5 at the tap,
// the spend window then counts its own number from 35 to 5, and once it is gone the theme is
// unlocked and liked. The detail window underneath has to refresh in place, without another
// ShowView.
TEST_F(ThemeScreensTest, TheConfirmationSpendsUnlocksLikesAndHidesTheBarWithItsPadding) {
    LoadAllThemes();
    SetGems(kPricedThemePrice + 5);
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kPricedTheme);
    ASSERT_FALSE(DataHelper::IsMyFavouriteFeature(kPricedTheme));
    detail->OnUnlockBtnClick();
    Settle();
    PanelView_UnlockFeatureView* confirm = ShownConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextOf(confirm->GemProp()->numTxt()), "35");
    EXPECT_EQ(confirm->GemProp()->GetSceneObject()->FindChild("Button"), nullptr)
        << "the counter offers no tap of its own";
    confirm->OnUnlockBtnClick();
    EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Gem), 5) << "spent before the count-down";
    ASSERT_TRUE(Manager().IsWindowShown<PropsReduceWindow>());
    auto* spend = Manager().GetWindow<PropsReduceWindow>(false, false);
    EXPECT_EQ(TextOf(spend->gemProp()->numTxt()), "35");
    // The count takes 0.209 s and its idle 0.2 s; the popup closes only then.
    StepSeconds(0.3f);
    EXPECT_NE(ShownConfirmation(), nullptr);
    // This Settle carries the spend window to its end; the next one gives the confirmation and the
    // displayed count time to follow.
    Settle();
    EXPECT_EQ(TextOf(spend->gemProp()->numTxt()), "5");
    EXPECT_FALSE(Manager().IsWindowShown<PropsReduceWindow>());
    Settle();
    EXPECT_EQ(DataHelper::GetPropCount_Show(KestinGame::PropType::Gem), 5);
    EXPECT_TRUE(DataHelper::IsFeatureUnlock(kPricedTheme));
    EXPECT_TRUE(DataHelper::IsMyFavouriteFeature(kPricedTheme));
    EXPECT_EQ(ShownConfirmation(), nullptr);
    EXPECT_FALSE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(BottomPadding(*detail), PanelView_FeatureThemeDetailView::kUnlockedBottomPadding);
    EXPECT_EQ(TextOf(detail->likeRoot()->label()), "Liked");
    EXPECT_EQ(TextOf(detail->gemProp()->numTxt()), "5");
    EXPECT_TRUE(CellAt<FeaturePicListItem>(*detail->grid(), 0)->FreeTagShown()) << "the first keeps its tag";
    TapCell(*detail, 1);
    EXPECT_EQ(started, (std::vector<std::string>{detail->Config()->picList[1]})) << "every picture plays now";
}

// The theme is unlocked straight in the data layer while the confirmation is open, which costs no
// gems. The button has to notice this at the tap and only close: all 30 gems remain and no like is
// recorded.
TEST_F(ThemeScreensTest, TheConfirmationClosesWithoutSpendingForAThemeUnlockedMeanwhile) {
    LoadAllThemes();
    SetGems(kPricedThemePrice);
    auto config = DataHelper::GetNetFeatureConfig(kPricedTheme);
    PanelView_UnlockFeatureView::ShowView(config);
    Settle();
    ASSERT_NE(ShownConfirmation(), nullptr);
    DataHelper::UnlockFeature(kPricedTheme);
    ShownConfirmation()->OnUnlockBtnClick();
    Settle();
    EXPECT_EQ(ShownConfirmation(), nullptr);
    EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Gem), kPricedThemePrice);
    EXPECT_FALSE(DataHelper::IsMyFavouriteFeature(kPricedTheme));
    EXPECT_FALSE(Manager().IsWindowShown<PropsReduceWindow>());
}

// The price is checked again at the tap, not just at opening: 30 gems when the window opens, 29
// when its button is pressed. A refusal must leave gems, lock and window as they were.
TEST_F(ThemeScreensTest, TheConfirmationAsksForMoreGemsWhenTheyWereSpentSinceItOpened) {
    LoadAllThemes();
    SetGems(kPricedThemePrice);
    PanelView_UnlockFeatureView::ShowView(DataHelper::GetNetFeatureConfig(kPricedTheme));
    Settle();
    ASSERT_NE(ShownConfirmation(), nullptr);
    SetGems(kPricedThemePrice - 1);
    ShownConfirmation()->OnUnlockBtnClick();
    EXPECT_EQ(ToastText(), "Need more gems");
    EXPECT_FALSE(Manager().IsWindowShown<PropsReduceWindow>());
    Settle();
    EXPECT_NE(ShownConfirmation(), nullptr) << "the window stays open";
    EXPECT_EQ(DataHelper::GetPropCount(KestinGame::PropType::Gem), kPricedThemePrice - 1);
    EXPECT_FALSE(DataHelper::IsFeatureUnlock(kPricedTheme));
}

TEST_F(ThemeScreensTest, AFreeThemeHasNoBarNoFreeTagAndEveryPicturePlays) {
    LoadAllThemes();
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kFreeTheme);
    EXPECT_FALSE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(BottomPadding(*detail), PanelView_FeatureThemeDetailView::kUnlockedBottomPadding);
    EXPECT_FALSE(CellAt<FeaturePicListItem>(*detail->grid(), 0)->FreeTagShown());
    TapCell(*detail, 1);
    EXPECT_EQ(started.size(), 1u);
}

// A theme of unlock type Gem with price 0 counts as open, hence no bar and the unlocked padding.
// The free tag follows the unlock type and not the lock state, so the first picture still carries
// it.
TEST_F(ThemeScreensTest, AGemThemeWithoutAPriceIsOpenYetItsFirstPictureKeepsTheFreeTag) {
    AddTheme("theme_gift", PelkoParade::QD::FeatureUnlockType::Gem, 0, 3);
    PanelView_FeatureThemeDetailView* detail =
        PanelView_FeatureThemeDetailView::ShowView(true, "theme_gift", {});
    Settle();
    EXPECT_FALSE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(BottomPadding(*detail), PanelView_FeatureThemeDetailView::kUnlockedBottomPadding);
    EXPECT_EQ(detail->grid()->DataCount(), 3);
    EXPECT_TRUE(CellAt<FeaturePicListItem>(*detail->grid(), 0)->FreeTagShown());
    EXPECT_FALSE(CellAt<FeaturePicListItem>(*detail->grid(), 1)->FreeTagShown());
}

TEST_F(ThemeScreensTest, LikeAndUnlikeFollowTheStoredStateAndIgnoreOtherThemes) {
    LoadAllThemes();
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kFreeTheme);
    ClickLikeRoot* like = detail->likeRoot();
    EXPECT_EQ(TextOf(like->label()), "Like");
    like->OnBtnClick();
    EXPECT_TRUE(DataHelper::IsMyFavouriteFeature(kFreeTheme));
    EXPECT_TRUE(like->isPraise());
    EXPECT_EQ(TextOf(like->label()), "Liked");
    EXPECT_TRUE(like->GetSceneObject()->FindChild("Liked")->GetActiveSelf());
    // The other theme's like is removed, recorded and removed again, so changes in both directions
    // pass by. A button that did not tell the themes apart would end up showing Like.
    DataHelper::RemoveFavouriteFeature(kPricedTheme);
    DataHelper::RecordFavouriteFeature(kPricedTheme);
    DataHelper::RemoveFavouriteFeature(kPricedTheme);
    EXPECT_EQ(TextOf(like->label()), "Liked") << "another theme's like changes nothing here";
    like->OnBtnClick();
    EXPECT_FALSE(DataHelper::IsMyFavouriteFeature(kFreeTheme));
    EXPECT_EQ(TextOf(like->label()), "Like");
    EXPECT_TRUE(like->GetSceneObject()->FindChild("NotLiked")->GetActiveSelf());
}

// Sixteen pictures make both themes long enough to scroll by 900 units. The kept position goes
// with the theme last shown: the same id finds it again, another id starts at 0.
TEST_F(ThemeScreensTest, ReopeningTheSameThemeKeepsTheScrollAndAnotherThemeStartsAtTheTop) {
    AddTheme("theme_long", PelkoParade::QD::FeatureUnlockType::None, 0, 16);
    AddTheme("theme_other", PelkoParade::QD::FeatureUnlockType::None, 0, 16);
    const auto open = [this](const char* id) {
        auto* shown = PanelView_FeatureThemeDetailView::ShowView(true, id, {});
        Settle();
        return shown;
    };
    PanelView_FeatureThemeDetailView* detail = open("theme_long");
    // Reads through the first pointer at each call. The test relies on the hidden window being
    // kept and shown again, so this pointer serves the later openings too.
    const auto contentY = [detail] { return detail->grid()->GetContent()->GetAnchoredPosition().y; };
    detail->grid()->SetContentPosition({0.0f, 900.0f}, true);
    Step();
    Manager().HideWindow<PanelView_FeatureThemeDetailView>(false);
    Step();
    open("theme_long");
    EXPECT_FLOAT_EQ(contentY(), 900.0f);
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(detail->header()->GetTransform())->GetRect().height,
                    FeatureTopPanel::kCollapsedHeight)
        << "the header follows the kept position";
    Manager().HideWindow<PanelView_FeatureThemeDetailView>(false);
    Step();
    open("theme_other");
    EXPECT_FLOAT_EQ(contentY(), 0.0f);
}

// There is no hide in between: the second ShowView has to refill the window that is already up.
// The old pointer therefore serves all the checks, and a single Step is the time allowed for the
// change.
TEST_F(ThemeScreensTest, ShowingAnotherThemeWhileShownRefillsTheWindowForIt) {
    LoadAllThemes();
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kFreeTheme);
    ASSERT_FALSE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    PanelView_FeatureThemeDetailView::ShowView(true, kPricedTheme, {});
    Step();
    EXPECT_EQ(detail->Config()->featureId, kPricedTheme);
    EXPECT_TRUE(detail->unlockBar()->GetSceneObject()->GetActiveSelf());
    EXPECT_TRUE(CellAt<FeaturePicListItem>(*detail->grid(), 0)->FreeTagShown());
}

TEST_F(ThemeScreensTest, AMissingRecordShowsTheLoadingLookUntilItArrivesWithItsUnlockBar) {
    EXPECT_EQ(PanelView_FeatureThemeDetailView::ShowView(true, "", {}), nullptr);
    PanelView_FeatureThemeDetailView* detail =
        PanelView_FeatureThemeDetailView::ShowView(true, "theme_glass", {});
    ASSERT_NE(detail, nullptr);
    Settle();
    EXPECT_TRUE(detail->loadingPanel()->GetActiveSelf());
    EXPECT_FALSE(detail->header()->GetSceneObject()->GetActiveSelf());
    // The request changes theme while the loading look is still up. When the panel goes off, the
    // window must stand as a locked theme, with the bar and the padding that need the record's
    // price.
    PanelView_FeatureThemeDetailView::ShowView(true, kPricedTheme, {});
    ASSERT_TRUE(StepUntil([detail] { return !detail->loadingPanel()->GetActiveSelf(); }));
    EXPECT_TRUE(detail->unlockBar()->GetSceneObject()->GetActiveSelf()) << "the late record sets the bar";
    EXPECT_EQ(BottomPadding(*detail), PanelView_FeatureThemeDetailView::kLockedBottomPadding);
}

// The collapse of the header over the scroll position, with the default curve.
TEST_F(ThemeScreensTest, TheHeaderCollapsesToTwoHundredFortyAndCrossFadesItsTitles) {
    LoadAllThemes();
    PanelView_FeatureThemeDetailView* detail = OpenDetail(kFreeTheme);
    FeatureTopPanel* header = detail->header();
    // The case at y 100 needs this height to exceed the collapsed one by at least 100, or the
    // lower limit would already apply there.
    const float expanded = header->TopPanel_Max_Height();
    ASSERT_GT(expanded, FeatureTopPanel::kCollapsedHeight);
    auto* rect = static_cast<Engine::RectTransform*>(header->GetTransform());
    auto* title1 = header->GetSceneObject()->FindChild("Content/Title1")->GetComponent<Engine::Text>();
    auto* title2 = header->GetSceneObject()->FindChild("Content/Title2")->GetComponent<Engine::Text>();
    // One scroll position and the look it must give. A negative title1Alpha marks a case that
    // checks the height alone, because fades in between depend on the curve.
    struct Case {
        float y;
        float height;
        float title1Alpha;
        float bgScale;
    };
    // The height is expanded minus y, held between the collapsed and the expanded height. A pull
    // past the top, y -200, stays expanded; y equal to expanded would give 0 and is held at the
    // collapsed height, and so is 5000.
    const Case cases[] = {{0.0f, expanded, 0.0f, 1.1f},
                          {-200.0f, expanded, 0.0f, 1.1f},
                          {100.0f, expanded - 100.0f, -1.0f, -1.0f},
                          {expanded, FeatureTopPanel::kCollapsedHeight, 1.0f, 1.0f},
                          {5000.0f, FeatureTopPanel::kCollapsedHeight, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        header->UpdateRectSizeWithContentPos({0.0f, c.y});
        EXPECT_FLOAT_EQ(rect->GetRect().height, c.height) << "y " << c.y;
        if (c.title1Alpha >= 0.0f) {
            EXPECT_NEAR(title1->GetColor().a, c.title1Alpha, 1e-4f) << "y " << c.y;
            // The two alphas add up to 1, so Title2 is opaque while the header is expanded and
            // gone once it has collapsed.
            EXPECT_NEAR(title2->GetColor().a, 1.0f - c.title1Alpha, 1e-4f) << "y " << c.y;
            EXPECT_NEAR(header->topBg()->GetLocalScale().x, c.bgScale, 1e-4f) << "y " << c.y;
        }
    }
}

// The detail window at the window sizes of a phone and a tablet, whose pixels are not canvas units.
class ThemeDetailLayoutTest : public ThemeScreensTest,
                              public testing::WithParamInterface<Engine::Vector2Int> {
protected:
    // The size has to be set first, because the base SetUp already opens the gallery on the
    // current screen.
    void SetUp() override {
        SetScreen(GetParam().x, GetParam().y);
        ThemeScreensTest::SetUp();
    }
    PanelView_FeatureThemeDetailView* OpenTheme(const std::string& id, int pictures) {
        AddTheme(id, PelkoParade::QD::FeatureUnlockType::None, 0, pictures);
        PanelView_FeatureThemeDetailView* detail = PanelView_FeatureThemeDetailView::ShowView(true, id, {});
        Settle();
        return detail;
    }
    static int ShownCells(PanelView_FeatureThemeDetailView& detail) {
        int shown = 0;
        detail.grid()->ForeachItem([&shown](KavoFramWork::ScrollViewItem& item) {
            shown += dynamic_cast<FeaturePicListItem*>(&item) != nullptr ? 1 : 0;
        });
        return shown;
    }
    void ScrollToEnd(PanelView_FeatureThemeDetailView& detail) {
        detail.grid()->SetContentPosition({0.0f, 100000.0f}, true);
        Step();
    }
    // Corners 0 and 2 are opposite and are taken as minimum and maximum, which holds for
    // rectangles that are neither rotated nor mirrored. World space makes objects under different
    // parents comparable.
    static Engine::Rect WorldRect(const Engine::SceneObject& object) {
        const auto corners =
            static_cast<const Engine::RectTransform*>(object.GetTransform())->GetWorldCorners();
        return Engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    // The part of the header's object that the header's mask lets through, when it is not
    // transparent; empty otherwise.
    static Engine::Rect ShownPart(PanelView_FeatureThemeDetailView& detail, const char* path) {
        Engine::SceneObject* header = detail.header()->GetSceneObject();
        Engine::SceneObject* part = header->FindChild(path);
        const auto* graphic = part->GetComponent<Engine::Graphic>();
        // A fade can come from a group or from the part's own colour, so both alphas are
        // multiplied. A part without a graphic is judged by its groups alone.
        const float alpha =
            Engine::CanvasGroup::GetGroupAlpha(*part) * (graphic ? graphic->GetColor().a : 1.0f);
        const Engine::Rect mask = WorldRect(*header);
        const Engine::Rect rect = WorldRect(*part);
        // Without the overlap test a part outside the mask would get a negative width: a mask from
        // 0 to 100 and a part from 150 to 200 give 150 as the left edge and 100 as the right.
        if (!part->GetActiveInHierarchy() || alpha < 0.01f || !mask.Overlaps(rect)) {
            return {};
        }
        return Engine::Rect::MinMax(std::max(mask.XMin(), rect.XMin()), std::max(mask.YMin(), rect.YMin()),
                                    std::min(mask.XMax(), rect.XMax()), std::min(mask.YMax(), rect.YMax()));
    }
    // The header's parts that the collapsed header does not keep.
    static constexpr const char* kExpandedOnly[] = {"Content/Title2", "Content/Progress", "Content/Like"};
};

TEST_P(ThemeDetailLayoutTest, EveryCellOfAShortThemeShowsAtOnce) {
    PanelView_FeatureThemeDetailView* detail = OpenTheme("theme_six", 6);
    EXPECT_EQ(ShownCells(*detail), 6);
}

TEST_P(ThemeDetailLayoutTest, TheCollapsingHeaderKeepsItsExpandedPartsClearOfTheTopBar) {
    struct Case {
        int pictures;
        bool collapses;
    };
    // Six pictures are not expected to collapse the header, sixteen are. In the first case the
    // parts may stay visible but must not touch the top bar; in the second they must be gone.
    for (const Case c : {Case{6, false}, Case{16, true}}) {
        PanelView_FeatureThemeDetailView* detail =
            OpenTheme("theme_" + std::to_string(c.pictures), c.pictures);
        ScrollToEnd(*detail);
        const Engine::Rect topBar = WorldRect(*detail->GetSceneObject()->FindChild("Content/Top"));
        for (const char* path : kExpandedOnly) {
            const Engine::Rect shown = ShownPart(*detail, path);
            // The width is tested first because a hidden part comes back as an empty rectangle,
            // which must not count as touching the bar.
            EXPECT_FALSE(shown.width > 0.0f && shown.Overlaps(topBar)) << c.pictures << " pictures, " << path;
            if (c.collapses) {
                EXPECT_EQ(shown.width * shown.height, 0.0f) << path << " shows in the collapsed header";
            }
        }
        if (c.collapses) {
            EXPECT_FLOAT_EQ(
                static_cast<Engine::RectTransform*>(detail->header()->GetTransform())->GetRect().height,
                FeatureTopPanel::kCollapsedHeight);
            EXPECT_GT(ShownPart(*detail, "Content/Title1").width, 0.0f);
        }
        Manager().HideWindow<PanelView_FeatureThemeDetailView>(false);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ThemeDetailLayoutTest,
                         testing::Values(Engine::Vector2Int{648, 1152}, Engine::Vector2Int{768, 960}),
                         [](const testing::TestParamInfo<Engine::Vector2Int>& info) {
                             // Names within a suite must be unique, and each width other than 648
                             // becomes Tablet, so a third size needs a name of its own here.
                             return info.param.x == 648 ? "Phone" : "Tablet";
                         });

// The like button alone, with an effect player in place of the template's missing skeleton.
class LikeButtonTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {};

TEST_F(LikeButtonTest, TheEffectPlaysLikeFastAndUnlikeAtNormalSpeedWithBothIconsOff) {
    Engine::SceneObject* root = Engine::SceneObject::CreateWith<Engine::RectTransform>("Like");
    const auto child = [root](const char* name) {
        return Engine::SceneObject::CreateWith<Engine::RectTransform>(name, root);
    };
    child("Label")->AddComponent<Engine::Text>();
    Engine::SceneObject* liked = child("Liked");
    Engine::SceneObject* notLiked = child("NotLiked");
    Engine::SceneObject* effect = child("Effect");
    effect->AddComponent<KavoFramWork::CSkeletonPlayer>();
    child("Button")->AddComponent<Engine::Button>();
    auto* like = root->AddComponent<ClickLikeRoot>();
    like->Init();
    struct Case {
        bool praise;
        bool withEffect;
        const char* label;
        const char* effectName;
        float timeScale;
        bool likedIcon;
        bool notLikedIcon;
    };
    // With the effect both icons are off and the effect object is on; without it exactly one icon
    // shows. The rows without effect report cancel at speed 1 even for a like, so the dianzan at
    // 1.5 from the first row must not linger.
    const Case cases[] = {{true, true, "Liked", "dianzan", 1.5f, false, false},
                          {false, true, "Like", "cancel", 1.0f, false, false},
                          {true, false, "Liked", "cancel", 1.0f, true, false},
                          {false, false, "Like", "cancel", 1.0f, false, true}};
    for (const Case& c : cases) {
        like->SetLikeDisplay(c.praise, c.withEffect);
        EXPECT_EQ(like->label()->GetText(), c.label);
        EXPECT_EQ(like->lastEffect(), c.effectName);
        EXPECT_FLOAT_EQ(like->lastEffectTimeScale(), c.timeScale);
        EXPECT_EQ(effect->GetActiveSelf(), c.withEffect);
        EXPECT_EQ(liked->GetActiveSelf(), c.likedIcon);
        EXPECT_EQ(notLiked->GetActiveSelf(), c.notLikedIcon);
    }
    // Starts as true so that the false handed over by the tap is seen to have arrived. The handler
    // gets the state as it was before the tap; turning it over is left to whoever set the handler.
    bool told = true;
    like->btnHandler = [&told](bool praise) { told = praise; };
    like->m_isPraise = false;
    like->OnBtnClick();
    EXPECT_FALSE(told) << "a tap reports the state and changes nothing itself";
    EXPECT_FALSE(like->isPraise());
    Engine::SceneObject::Destroy(root);
}

// The result is the part of the texture, in fractions of its size, that fills the rectangle when
// scaled evenly until both sides are covered. The overflow is cut equally from both ends.
TEST(FeatureTopPanelFit, AdjustBgCropsTheTextureToTheRectangleWithoutDistortion) {
    struct Case {
        float tw, th, rw, rh;
        Engine::Rect uv;
    };
    // First case: 990/1000 is 0.99 and 480/500 is 0.96, so the larger scale, 0.99, applies. The
    // texture becomes 990 by 495, of which 480 show: 480/495 is 0.9697, and half of the rest,
    // 0.0152, is the offset. In the last case the width overflows: 1000 of 2000 is 0.5, starting
    // at 0.25.
    const Case cases[] = {{1000, 500, 990, 480, {0.0f, 0.0152f, 1.0f, 0.9697f}},
                          {990, 480, 990, 480, {0.0f, 0.0f, 1.0f, 1.0f}},
                          {1000, 1000, 500, 250, {0.0f, 0.25f, 1.0f, 0.5f}},
                          {2000, 500, 1000, 500, {0.25f, 0.0f, 0.5f, 1.0f}}};
    for (const Case& c : cases) {
        const Engine::Rect uv = FeatureTopPanel::AdjustBg(c.tw, c.th, c.rw, c.rh);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-4f);
        EXPECT_NEAR(uv.width, c.uv.width, 1e-4f);
        EXPECT_NEAR(uv.height, c.uv.height, 1e-4f);
    }
}

}  // namespace
