/*
 * Drives the category page, the picture popup and the theme list that its cards open, on top of a
 * gallery started by the shared fixture. Each test gets its page from one helper that opens the
 * gallery, applies the group config and then shows the page, in that order. The tests then read
 * the cards back, click them or show the popup directly, and ask the window manager what is on
 * screen. Windows are hidden between two openings, so a later check cannot be met by an earlier
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/globals/GlobalData.h"
#include "framework/core/events/GameResponse.h"
#include "screens/gallery/CategoryWindow.h"
#include "screens/gallery/PanelView_FeatureListView.h"
#include "screens/gallery/Panel_CategoryPicListView.h"
#include "tests/screens/gallery/BrowseFixture.h"

namespace {

using PelkoParade::QD::DateTime;
using PelkoParade::QD::GlobalConst;
using PelkoParade::QD::PictureClass;
using PelkoParade::UI::CategoryItem;
using PelkoParade::UI::CategoryWindow;
using PelkoParade::UI::Panel_CategoryPicListView;
using PelkoParade::UI::PanelView_FeatureListView;

class CategoryScreensTest : public ScreenTests::BrowseFixture {
protected:
    // Uses EXPECT_GE because gtest's ASSERT macros need a void function. At least two classes are
    // wanted since the tests need the theme class and another one beside it.
    CategoryWindow* OpenCategories() {
        OpenGallery();
        ApplyGroupConfigWithThemeClass();
        EXPECT_GE(DataHelper::GetAllPicClass().size(), 2u);
        return ShowUnhostedPage<CategoryWindow>("CategoryWindow");
    }
    // Finds a card by class id rather than by position, skipping empty slots and cards that have
    // no class yet. The result is a borrowed pointer into the page's list, or null when no card
    // carries the id.
    static CategoryItem* Card(CategoryWindow& page, int classId) {
        for (const auto& card : page.listItems()) {
            if (card && card->pictureClass() && card->pictureClass()->id == classId) {
                return card.Get();
            }
        }
        return nullptr;
    }
    template <class T>
    T* Shown() {
        // A window that exists but is hidden counts as not shown here, so null covers both cases.
        auto* window = Manager().GetWindow<T>(false, false);
        return window != nullptr && window->IsShown() ? window : nullptr;
    }
};

TEST_F(CategoryScreensTest, TheGridListsEveryClassInOrderWithItsName) {
    CategoryWindow* page = OpenCategories();
    std::vector<std::string> shown;
    for (const auto& card : page->listItems()) {
        shown.push_back(card->pictureClass()->name);
        EXPECT_EQ(TextOf(card->GetSceneObject()->FindChild("Root/Name")->GetComponent<Engine::Text>()),
                  card->pictureClass()->name);
    }
    std::vector<std::string> classes;
    for (const PictureClass& picClass : DataHelper::GetAllPicClass()) {
        classes.push_back(picClass.name);
    }
    EXPECT_EQ(shown, classes);
    EXPECT_EQ(page->listContent()->GetConstraintCount(), 1) << "one card a row on a phone";
    // The card count has to stay equal to the class count after a second build; cards appended to
    // the old ones would double it.
    page->MarkDirty();
    EXPECT_EQ(page->listItems().size(), classes.size()) << "a rebuild reuses the cards";
}

TEST_F(CategoryScreensTest, TheThemeClassOpensTheThemeListAndAnyOtherClassItsPicturePopup) {
    CategoryWindow* page = OpenCategories();
    CategoryItem* themes = Card(*page, GlobalConst::kPicClassId_Feature);
    ASSERT_NE(themes, nullptr) << "the catalogue has the theme class";
    themes->OnClick();
    Settle();
    EXPECT_NE(Shown<PanelView_FeatureListView>(), nullptr);
    EXPECT_EQ(Shown<Panel_CategoryPicListView>(), nullptr);
    // The theme list is closed before the second click, so the last check of the test proves that
    // the other class did not open it again.
    Manager().HideWindow<PanelView_FeatureListView>(false);
    Step();
    // Takes the first card that is not the theme class, so the test does not rely on where the
    // theme class stands in the order.
    CategoryItem* other = nullptr;
    for (const auto& card : page->listItems()) {
        if (card->pictureClass()->id != GlobalConst::kPicClassId_Feature) {
            other = card.Get();
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    other->OnClick();
    Settle();
    Panel_CategoryPicListView* popup = Shown<Panel_CategoryPicListView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pictureClass()->id, other->pictureClass()->id);
    EXPECT_EQ(popup->singlePicList()->classId(), other->pictureClass()->id);
    EXPECT_EQ(TextOf(popup->GetSceneObject()->FindChild("Content/Top/Title")->GetComponent<Engine::Text>()),
              other->pictureClass()->name);
    EXPECT_EQ(Shown<PanelView_FeatureListView>(), nullptr);
}

TEST_F(CategoryScreensTest, TheRedDotIsOnlyOnTheThemeCardAndFollowsTheNewThemes) {
    CategoryWindow* page = OpenCategories();
    // Themes dated after the last login are new.
    PelkoParade::QD::GlobalData::SetLastLoginDateTimeCache(DateTime::Make(2020, 1, 1)->ToTimePoint());
    LoadAllThemes();
    // Collects the class ids again on each call, so the same lambda gives the state before and
    // after the themes are marked. The ids come in card order.
    const auto dots = [page] {
        std::vector<int> withDot;
        for (const auto& card : page->listItems()) {
            if (card->RedTipShown()) {
                withDot.push_back(card->pictureClass()->id);
            }
        }
        return withDot;
    };
    ASSERT_TRUE(DataHelper::IsExistNeedRedTipFeature());
    EXPECT_EQ(dots(), (std::vector<int>{GlobalConst::kPicClassId_Feature}));
    // Every theme has to be marked, as one theme still unseen would be reason enough for the dot.
    // The page is not rebuilt here, so the cards must follow the data on their own.
    for (const auto& config : DataHelper::GetNetFeatureConfigList()) {
        DataHelper::SetFeatureShownRedTip(config->featureId);
    }
    EXPECT_TRUE(dots().empty());
}

TEST_F(CategoryScreensTest, AReturnFromAGameReopensTheClassPopupWithoutSlideAtTheTop) {
    CategoryWindow* page = OpenCategories();
    CategoryItem* card = page->listItems().back().Get();
    // A copy of the class, so both ShowView calls use the same value whatever happens to the card.
    const PictureClass picClass = *card->pictureClass();
    Panel_CategoryPicListView::ShowView(true, picClass, true);
    Settle();
    Panel_CategoryPicListView* popup = Shown<Panel_CategoryPicListView>();
    ASSERT_NE(popup, nullptr);
    GalleryScrollView& view = *popup->singlePicList()->scrollView();
    // Moves the list away from its start; without this the later check for 0 would pass even if
    // reopening kept the old position.
    view.SetContentPosition({0.0f, 300.0f}, false);
    Manager().HideWindow<Panel_CategoryPicListView>(false);
    Step();
    Panel_CategoryPicListView::ShowView(false, picClass, true);
    // Checked with no step after ShowView, because after a few frames a finished slide would look
    // the same as no slide.
    EXPECT_FALSE(popup->IsLock()) << "shown at once, without the slide";
    EXPECT_FLOAT_EQ(view.GetContent()->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(popup->pictureClass()->id, picClass.id);
}

}  // namespace
