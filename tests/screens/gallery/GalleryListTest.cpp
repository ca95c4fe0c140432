/*
 * Tests the main gallery list through its whole paging life: placeholders, first page, loading
 * row, next page, failed page and end tip. The data comes from a local content server, so pages
 * arrive some steps after they are asked for and the tests step until the loading state or the
 * picture count changes. Server options are set before the server starts, or the server is started
 * again to apply them. Rows are judged by template name, position and data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/manager/DataHelper.h"
#include "tests/screens/gallery/GalleryFixture.h"

namespace {

using PelkoParade::QD::DataHelper;

class GalleryListTest : public ScreenTests::GalleryFixture {
protected:
    static int Count(const std::string& templateName) {
        const std::vector<std::string> names = Templates();
        return static_cast<int>(std::count(names.begin(), names.end(), templateName));
    }
    // The left edges of the cells of the first row.
    static std::vector<float> FirstRowColumns() {
        // Entries belong to the first row when their top equals that of entry 0. Exact float
        // comparison is meant here, as the tops are stored layout positions. The list must not be
        // empty.
        std::vector<float> columns;
        const float top = View().GetDataByIndex(0)->presetPos().y;
        for (int i = 0; i < View().DataCount(); ++i) {
            const auto* entry = View().GetDataByIndex(i);
            if (entry->presetPos().y == top) {
                columns.push_back(entry->presetPos().x);
            }
        }
        return columns;
    }
};

// Placeholders use the same template as picture cells, so the template count alone cannot tell
// them apart. PictureCount counts only cells with picture data: 0 of 12 at first, and equal to the
// template count once the page has replaced them.
TEST_F(GalleryListTest, AnEmptyGalleryShowsTwelvePlaceholdersAndAsksForThePageThatReplacesThem) {
    OpenGallery();
    EXPECT_EQ(View().DataCount(), 12);
    EXPECT_EQ(Count("GalleryMainListItem"), 12);
    EXPECT_EQ(PictureCount(), 0);
    EXPECT_TRUE(DataHelper::IsCategoryDataLoading(0)) << "the first page is on its way";
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(PictureCount(), Count("GalleryMainListItem")) << "no placeholder is left";
    EXPECT_FALSE(List().pullRefresh()->GetEnabled() && DataHelper::IsCategoryDataLoading(0));
}

TEST_F(GalleryListTest, APhoneRowHoldsTwoCells) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    // Cells are 480 wide, so the second starts at 45 + 480 + a gap of 30 = 555.
    EXPECT_EQ(FirstRowColumns(), (std::vector<float>{45.0f, 555.0f}));
    EXPECT_FLOAT_EQ(View().GetDataByIndex(0)->size().x, 480.0f);
}

TEST_F(GalleryListTest, ATabletRowHoldsThreeCells) {
    SetScreen(1536, 1920);
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    // Here the gap is 20: 28 + 480 + 20 = 528, then 1028. The last cell ends at 1508, which leaves
    // the same 28 on the right of the 1536 screen.
    EXPECT_EQ(FirstRowColumns(), (std::vector<float>{28.0f, 528.0f, 1028.0f}));
    EXPECT_FLOAT_EQ(View().GetDataByIndex(0)->size().x, 480.0f);
}

TEST_F(GalleryListTest, TheNextPageAddsOneLoadingRowAndTheArrivedPageTakesItsPlace) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    ASSERT_FALSE(DataHelper::IsCategoryDataEnd(0));
    const int before = PictureCount();
    ASSERT_EQ(Count("GalleryInsertLoading"), 0);
    List().__DoPullUpLoad();
    // The second call arrives while the page is still loading and must not add another loading
    // row.
    List().__DoPullUpLoad();
    EXPECT_EQ(Count("GalleryInsertLoading"), 1);
    EXPECT_EQ(Templates().back(), "GalleryInsertLoading");
    ASSERT_TRUE(StepUntil([before] { return PictureCount() > before; }));
    EXPECT_EQ(Count("GalleryInsertLoading"), 0);
}

TEST_F(GalleryListTest, ADragPastTheEndAsksForTheNextPage) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    StepSeconds(0.6f);
    const int before = PictureCount();
    // Goes through real touch input instead of calling the load method, so it also covers the link
    // between the scroll view and paging.
    Drag({540, 500}, {540, 1700}, 12);
    EXPECT_TRUE(DataHelper::IsCategoryDataLoading(0));
    EXPECT_EQ(Templates().back(), "GalleryInsertLoading");
    ASSERT_TRUE(StepUntil([before] { return PictureCount() > before; }));
}

TEST_F(GalleryListTest, AFailedPageTakesOnlyTheLoadingRowAway) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    // Taken before the failure, to show afterwards that no picture was lost and no row was left
    // over.
    const std::vector<std::string> shown = Templates();
    Options().hostile.garbageJson = true;
    // The server is started again so that it answers with the broken JSON; the first page was
    // already loaded from the good one.
    ASSERT_TRUE(StartServer());
    List().__DoPullUpLoad();
    ASSERT_EQ(Count("GalleryInsertLoading"), 1);
    ASSERT_TRUE(StepUntil([] { return !DataHelper::IsCategoryDataLoading(0); }));
    Step(2);
    EXPECT_EQ(Templates(), shown);
}

TEST_F(GalleryListTest, AGalleryAtItsEndShowsTheEndTipAndAsksForNothingMore) {
    // Has to come before OpenGallery, which starts the server with these options.
    Options().catalogue = ContentDataTests::ContentProxyFixture::OnePageCatalogue();
    OpenGallery();
    ASSERT_TRUE(StepUntil([] { return DataHelper::IsCategoryDataEnd(0) && PictureCount() > 0; }));
    EXPECT_EQ(Templates().back(), "EndTipPanel");
    EXPECT_EQ(Count("GalleryInsertLoading"), 0);
    EXPECT_FALSE(List().pullRefresh()->GetEnabled());
    List().__DoPullUpLoad();
    EXPECT_FALSE(DataHelper::IsCategoryDataLoading(0));
    EXPECT_EQ(Templates().back(), "EndTipPanel");
}

TEST_F(GalleryListTest, ThemeCardsTakeAFullRowAndPicturesOfAGroupEntryAreHot) {
    OpenGallery();
    ASSERT_TRUE(WaitForPictures());
    // Loads page by page until the end, with a limit of six so that a list that never ends fails
    // at the check below instead of looping forever.
    for (int page = 0; page < 6 && !DataHelper::IsCategoryDataEnd(0); ++page) {
        List().__DoPullUpLoad();
        ASSERT_TRUE(StepUntil([] { return !DataHelper::IsCategoryDataLoading(0); }));
        Step(2);
    }
    ASSERT_TRUE(DataHelper::IsCategoryDataEnd(0));
    bool sawTheme = false;
    bool sawHot = false;
    for (int i = 0; i < View().DataCount(); ++i) {
        const auto* entry = View().GetDataByIndex(i);
        if (entry->GetTemplateName() == "GalleryFeatureListItem") {
            sawTheme = true;
            EXPECT_EQ(entry->presetPos().x, 45.0f) << "a full row starts at the left padding";
            // The width of a full phone row: 480 + 30 + 480 = 990.
            EXPECT_FLOAT_EQ(entry->size().x, 990.0f);
        }
        // Cell gives null for entries that hold another kind of data, so the pointer is tested
        // before its type is read.
        if (auto cell = Cell(i); cell && cell->mixinType == PelkoParade::UI::GalleryMixinType::mixinPic) {
            sawHot = true;
        }
    }
    EXPECT_TRUE(sawTheme);
    EXPECT_TRUE(sawHot);
}

}  // namespace
