/*
 * Tests the page of the player's own pictures: its three tabs, deletion by long press, the tips of
 * empty pages and the scroll position. Play first opens the gallery and writes progress for some
 * of its pictures, OpenMine then switches the main window over, and the tests compare what the
 * page lists with the player data. The vectors unfinished and done keep the names Play used, so
 * later checks can refer to them. Deletions go through the confirmation popup or straight through
 * DataHelper, depending on whether the dialogue itself is under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/PlayerDataProxy.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/NewPaintedNoDataTipComp.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PaintedFeatureList.h"
#include "screens/gallery/PaintedSinglePicList.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "tests/screens/gallery/BrowseFixture.h"

namespace {

using PelkoParade::UI::GameMainWindow;
using PelkoParade::UI::GameMainWindowNavigateType;
using PelkoParade::UI::MyPaintListItem;
using PelkoParade::UI::NewPaintedWindow;
using PelkoParade::UI::PaintedFeatureList;
using PelkoParade::UI::PaintedSinglePicList;
using PelkoParade::UI::PaintTagType;
using PelkoParade::UI::PanelView_CommonDownPopView;

class MyWorksTest : public ScreenTests::BrowseFixture {
protected:
    // The gallery's pictures, of which the first `started` are played and the next `finished` done.
    void Play(int started, int finished) {
        OpenGallery();
        ASSERT_TRUE(WaitForPictures());
        // Loads further pages until there are enough names or the category has no more. The second
        // condition keeps the loop from running on when the data is too small; the assertion after
        // the filter then reports it.
        while (static_cast<int>(GalleryNames().size()) < started + finished &&
               !DataHelper::IsCategoryDataEnd(0)) {
            NextGalleryPage();
        }
        std::vector<std::string> names;
        for (const std::string& name : GalleryNames()) {
            // rfind with position 0 matches at the start only, so this drops theme entries, which
            // are not pictures that can be played.
            if (name.rfind("theme:", 0) != 0) {
                names.push_back(name);
            }
        }
        // A fatal assertion needs a function that returns void, which is why Play hands its
        // results over in the member vectors.
        ASSERT_GE(static_cast<int>(names.size()), started + finished);
        for (int i = 0; i < started; ++i) {
            // The first picture gets progress 0 and the others 0.4, so that a picture which was
            // opened but not advanced is covered too. Play(2, 1) gives progress 0 and 0.4 for two
            // unfinished pictures and finishes the third.
            Get<PelkoParade::QD::PlayerDataProxy>()->OnSaveJigsawPlayData(
                names[i], false, KestinGame::Pelko::PelkoMapSizeType::_36, i == 0 ? 0.0f : 0.4f);
            unfinished.push_back(names[i]);
        }
        for (int i = started; i < started + finished; ++i) {
            FinishPicture(names[i]);
            done.push_back(names[i]);
        }
    }
    // Switches the main window to the player's page, so the gallery must be open already, as it is
    // after Play.
    NewPaintedWindow& OpenMine() {
        GameMainWindow::instance()->ChangeSelectPanel(GameMainWindowNavigateType::Mine, nullptr, false, 0.3f);
        Step();
        return *NewPaintedWindow::m_instance();
    }
    // Gives null when the page in front is not a picture list, as with the liked themes, which are
    // a PaintedFeatureList.
    static PaintedSinglePicList* PicturePage(NewPaintedWindow& mine) {
        return dynamic_cast<PaintedSinglePicList*>(mine.pages()->mainItem());
    }
    static std::vector<std::string> Shown(PaintedSinglePicList& page) {
        std::vector<std::string> names;
        for (const auto& entry : page.GetData()) {
            names.push_back(entry->GetPicName());
        }
        return names;
    }
    // True if an item made from the tip template has the named panel switched on. The panel's own
    // flag is read, since the template holds several panels and the page picks one, such as
    // "NotFinish" or "Favorite".
    static bool TipShown(KavoFramWork::ScrollView& view, const char* panel) {
        bool shown = false;
        view.ForeachItem([&shown, panel](KavoFramWork::ScrollViewItem& item) {
            if (Engine::SceneObject* node = item.GetSceneObject()->FindChild(panel)) {
                shown = shown || (item.originName() == "MyPaintNonPicTipPanel" && node->GetActiveSelf());
            }
        });
        return shown;
    }
    // Jumps without animation, and the two steps let the pages settle before mainItem is asked
    // for.
    void MovePage(NewPaintedWindow& mine, PaintTagType type) {
        mine.ScrollToOneTagType(type, false);
        Step(2);
    }
    // Null unless the question is on screen, so it must be called afresh after each long press
    // instead of keeping the pointer.
    PanelView_CommonDownPopView* Confirm() {
        auto* popup = Manager().GetWindow<PanelView_CommonDownPopView>(false, false);
        return popup != nullptr && popup->IsShown() ? popup : nullptr;
    }

    std::vector<std::string> unfinished;
    std::vector<std::string> done;
};

TEST_F(MyWorksTest, ThreePagesListUnfinishedFinishedAndLikedThemesWithTheirTabs) {
    Play(2, 1);
    NewPaintedWindow& mine = OpenMine();
    ASSERT_EQ(mine.pages()->DataCount(), 3);
    EXPECT_EQ(mine.GetCurTagType(), PaintTagType::notFinish);
    EXPECT_TRUE(mine.tabs()[0]->IsSelected());
    EXPECT_FALSE(mine.tabs()[1]->IsSelected());
    PaintedSinglePicList* page = PicturePage(mine);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> expected;
    // The expectation is taken from the player data and not from the order in which Play saved,
    // because the page has to follow the order of the data.
    for (const auto& record : DataHelper::GetAllMyPics(false)) {
        if (!record.isFinished) {
            expected.push_back(record.picNameID);
        }
    }
    EXPECT_EQ(expected.size(), 2u) << "progress 0 included";
    EXPECT_EQ(Shown(*page), expected) << "in the player data's order";
    MovePage(mine, PaintTagType::finished);
    EXPECT_TRUE(mine.tabs()[1]->IsSelected());
    EXPECT_EQ(Shown(*PicturePage(mine)), done);
    MovePage(mine, PaintTagType::favorite);
    auto* themes = dynamic_cast<PaintedFeatureList*>(mine.pages()->mainItem());
    ASSERT_NE(themes, nullptr);
    EXPECT_TRUE(themes->GetData().empty()) << "the liked page lists no pictures";
    EXPECT_TRUE(TipShown(*themes->list(), "Favorite"));
}

TEST_F(MyWorksTest, ALongPressOffersDeletionAndOnlyOkDeletesWhileCancelRestoresEverything) {
    Play(2, 0);
    NewPaintedWindow& mine = OpenMine();
    PaintedSinglePicList* page = PicturePage(mine);
    // The cells must exist and be ready before pointers to them are taken; the handlers are then
    // called on the cells directly.
    ASSERT_TRUE(StepUntil([page] { return CellsReady(*page->grid()); }, true));
    auto* cell = CellAt<MyPaintListItem>(*page->grid(), 0);
    auto* other = CellAt<MyPaintListItem>(*page->grid(), 1);
    const std::string name = cell->GetPictureName();
    StepSeconds(0.6f);
    cell->OnLongPress();
    Settle();
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(Confirm()->ViewData()->title, "Sure to Delete?");
    EXPECT_TRUE(cell->DeleteTagShown());
    EXPECT_FALSE(other->DeleteTagShown());
    // The grid is locked while the question is open. Both answers have to unlock it, which is
    // checked once after each.
    EXPECT_FALSE(page->grid()->AllowPlayerTouch());
    std::vector<std::string> started;
    KavoFramWork::Subscription clicks = KestinGame::UIBridge::onPictureItemClick.Subscribe(
        [&started](const std::shared_ptr<KestinGame::PictureItemClickArgs>& args) {
            started.push_back(args->picData->GetPicNameID());
        });
    // Waits out the tap interval, so that the click below is ignored because of the open question
    // and not because it came too soon.
    StepSeconds(0.6f);
    cell->OnClick();
    EXPECT_TRUE(started.empty()) << "the press's release starts nothing while the question is open";
    Confirm()->OnNOBtnClick();
    Settle();
    EXPECT_TRUE(DataHelper::GetMyPic(name).has_value());
    EXPECT_FALSE(cell->DeleteTagShown());
    EXPECT_TRUE(page->grid()->AllowPlayerTouch());
    StepSeconds(0.6f);
    cell->OnClick();
    EXPECT_EQ(started, std::vector<std::string>{name}) << "afterwards a tap plays again";

    // Second round on the same cell: the first showed that refusing keeps the record, this one
    // shows that OK removes it.
    StepSeconds(0.6f);
    cell->OnLongPress();
    Settle();
    ASSERT_NE(Confirm(), nullptr);
    Confirm()->OnOKBtnClick();
    Settle();
    EXPECT_FALSE(DataHelper::GetMyPic(name).has_value());
    EXPECT_EQ(Shown(*page).size(), 1u);
    // The size alone would not tell which picture went, so the one left is compared by name.
    EXPECT_NE(Shown(*page).front(), name);
    EXPECT_TRUE(page->grid()->AllowPlayerTouch());
}

TEST_F(MyWorksTest, DeletingTheLastPictureLeavesTheTipWhoseButtonLeadsToTheLibrary) {
    // One unfinished and one finished picture: deleting the first empties its own page and must
    // leave the other page's record alone.
    Play(1, 1);
    NewPaintedWindow& mine = OpenMine();
    PaintedSinglePicList* page = PicturePage(mine);
    StepSeconds(0.6f);
    CellAt<MyPaintListItem>(*page->grid(), 0)->OnLongPress();
    Settle();
    Confirm()->OnOKBtnClick();
    Settle();
    EXPECT_TRUE(Shown(*page).empty());
    EXPECT_TRUE(TipShown(*page->grid(), "NotFinish"));
    EXPECT_TRUE(DataHelper::GetMyPic(done.front()).has_value()) << "the finished page keeps its picture";
    // The tip is an ordinary item of the grid, so its component is found by going through the
    // items; those without it are passed over.
    page->grid()->ForeachItem([](KavoFramWork::ScrollViewItem& item) {
        if (auto* tip = item.GetSceneObject()->GetComponent<PelkoParade::UI::NewPaintedNoDataTipComp>()) {
            tip->OnLibraryClick();
        }
    });
    Step();
    EXPECT_EQ(GameMainWindow::instance()->curSelectNavigate(), GameMainWindowNavigateType::Gallery);
}

TEST_F(MyWorksTest, TheLikedPageTipOpensTheThemeListAndLikedThemesShowAsCards) {
    // Starts and finishes nothing, but still opens the gallery, which OpenMine relies on.
    Play(0, 0);
    LoadAllThemes();
    NewPaintedWindow& mine = OpenMine();
    MovePage(mine, PaintTagType::favorite);
    auto* themes = dynamic_cast<PaintedFeatureList*>(mine.pages()->mainItem());
    themes->list()->ForeachItem([](KavoFramWork::ScrollViewItem& item) {
        if (auto* tip = item.GetSceneObject()->GetComponent<PelkoParade::UI::NewPaintedNoDataTipComp>()) {
            tip->OnThemesClick();
        }
    });
    Settle();
    auto* list = Manager().GetWindow<PelkoParade::UI::PanelView_FeatureListView>(false, false);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShown());
    // Recorded while the liked page is in front. Its data is read straight afterwards without a
    // step, so the page has to take up the change at once.
    DataHelper::RecordFavouriteFeature(kFreeTheme);
    DataHelper::RecordFavouriteFeature("theme_unknown");
    ASSERT_EQ(themes->GetData().size(), 1u) << "an id without a record is left out";
    EXPECT_EQ(themes->GetData().front()->config->featureId, kFreeTheme);
}

TEST_F(MyWorksTest, ThePositionComesBackAfterAGameAndStaysWithinFewerPictures) {
    Play(6, 0);
    NewPaintedWindow& mine = OpenMine();
    PaintedSinglePicList* page = PicturePage(mine);
    const auto contentY = [page] { return page->grid()->GetContent()->GetAnchoredPosition().y; };
    page->grid()->SetContentPosition({0.0f, 150.0f}, true);
    Step();
    ASSERT_FLOAT_EQ(contentY(), 150.0f);
    // Hiding and showing the main window stands in for leaving to a game and coming back.
    Manager().HideWindow<GameMainWindow>(false);
    Step();
    Manager().ShowWindow<GameMainWindow>(false);
    Step();
    EXPECT_FLOAT_EQ(contentY(), 150.0f);
    // Deletes all but the last two: with six names i runs from 0 to 3. Adding 2 on the left avoids
    // size() - 2, which would wrap round for fewer than two names.
    for (std::size_t i = 0; i + 2 < unfinished.size(); ++i) {
        DataHelper::DeleteMyPicture(unfinished[i]);
    }
    Manager().HideWindow<GameMainWindow>(false);
    Step();
    Manager().ShowWindow<GameMainWindow>(false);
    Step();
    EXPECT_EQ(Shown(*page).size(), 2u);
    EXPECT_FLOAT_EQ(contentY(), 0.0f) << "two pictures do not reach that far";
}

TEST_F(MyWorksTest, ATabletShowsThreeColumns) {
    // Set before Play opens the gallery, so that the windows are built for the tablet width.
    SetScreen(1536, 1920);
    Play(3, 0);
    NewPaintedWindow& mine = OpenMine();
    PaintedSinglePicList* page = PicturePage(mine);
    EXPECT_EQ(page->grid()->straightCount, 3);
    std::vector<float> columns;
    for (int i = 0; i < 3; ++i) {
        columns.push_back(page->grid()->GetDataByIndex(i)->presetPos().x);
    }
    // Left edges of the columns: padding 28, then steps of 480 + 20 = 500 for each further cell.
    EXPECT_EQ(columns, (std::vector<float>{28.0f, 528.0f, 1028.0f}));
}

}  // namespace
