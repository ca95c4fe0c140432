/*
 * Checks how daily pictures become list entries: first the grouping by month and the calendar
 * helpers on their own, then the whole daily page over the fixture's content. The page tests wait
 * until the end tip is the last entry, because the list fills over several steps. They then
 * compare the template names in order and look at the data and cells behind single entries. The
 * current date decides which pictures are visible, so a test that needs another day sets it before
 * opening the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/GameResponse.h"
#include "screens/gallery/DailyBigPicItem.h"
#include "screens/gallery/DailyMonthItem.h"
#include "screens/gallery/DailyTotalListItem.h"
#include "screens/gallery/NewDailyWindow.h"
#include "tests/screens/gallery/BrowseFixture.h"
#include "tests/screens/gallery/FakePicture.h"

namespace {

using PelkoParade::QD::DateTime;
using PelkoParade::UI::DailyData;
using PelkoParade::UI::DailyMonthItem;
using PelkoParade::UI::GalleryListItemData;
using PelkoParade::UI::NewDailyWindow;

GalleryListItemData::PicPtr Pic(const std::string& id, int year, int month, int day) {
    return std::make_shared<ScreenTests::FakePicture>(id, PelkoParade::QD::PicUnlockType::None,
                                                      *DateTime::Make(year, month, day));
}

// With now at May 2, 12:00, "future" on May 3 is dropped while "may2" stays. A group is a run of
// neighbours in the same month, not a collection over the whole list: "may_late" follows April and
// so starts a second May group instead of joining the first.
TEST(DailyMonthGroups, PicturesGroupByMonthInListOrderAndLaterOnesAreLeftOut) {
    const std::vector<GalleryListItemData::PicPtr> pictures{
        Pic("future", 2025, 5, 3), Pic("may2", 2025, 5, 2), Pic("may1", 2025, 5, 1),
        Pic("apr30", 2025, 4, 30), Pic("apr2", 2025, 4, 2), Pic("may_late", 2025, 5, 1),
        Pic("apr2024", 2024, 4, 9)};
    const auto groups = NewDailyWindow::GetMonthPicLists(pictures, *DateTime::Make(2025, 5, 2, 12));
    // A plain expected value, so year, month and ids can be compared field by field, with the
    // group index in each failure message.
    struct Group {
        int year;
        int month;
        std::vector<std::string> ids;
    };
    const std::vector<Group> expected{{2025, 5, {"may2", "may1"}},
                                      {2025, 4, {"apr30", "apr2"}},
                                      {2025, 5, {"may_late"}},
                                      {2024, 4, {"apr2024"}}};
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].month.Year(), expected[i].year) << i;
        EXPECT_EQ(groups[i].month.Month(), expected[i].month) << i;
        EXPECT_EQ(groups[i].picNameList, expected[i].ids) << i;
    }
}

// February is taken in 2025 and 2024 to cover 28 and 29 days. A month outside 1 to 12 has no name
// and comes back as its number, so 13 gives "13".
TEST(DailyMonthGroups, MonthHeadersCountTheDaysOfTheCalendarMonth) {
    EXPECT_EQ(DailyMonthItem::DaysInMonth(2025, 4), 30);
    EXPECT_EQ(DailyMonthItem::DaysInMonth(2025, 5), 31);
    EXPECT_EQ(DailyMonthItem::DaysInMonth(2025, 2), 28);
    EXPECT_EQ(DailyMonthItem::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DailyMonthItem::GetFullMonthString(4, false), "April");
    EXPECT_EQ(DailyMonthItem::GetFullMonthString(13, false), "13");
    EXPECT_EQ(DailyMonthItem::GetSimpleMonthString(9, false, false), "sep");
}

class DailyListTest : public ScreenTests::BrowseFixture {
protected:
    // Returns as soon as the grid has any entry. The list may still be growing then, so callers
    // that compare all of it must wait for the end tip first.
    NewDailyWindow* OpenDaily() {
        OpenGallery();
        NewDailyWindow* page = ShowUnhostedPage<NewDailyWindow>("NewDailyWindow");
        EXPECT_TRUE(StepUntil([page] { return page->grid()->DataCount() > 0; }));
        return page;
    }
    static std::vector<std::string> Entries(NewDailyWindow& page) {
        std::vector<std::string> names;
        for (int i = 0; i < page.grid()->DataCount(); ++i) {
            names.push_back(page.grid()->GetDataByIndex(i)->GetTemplateName());
        }
        return names;
    }
    // The grid stores its data as std::any holding a pointer to the base type, and any_cast needs
    // exactly that type. Casting the address gives null on a mismatch instead of throwing. The
    // result is also null when the entry is not daily data.
    static std::shared_ptr<DailyData> Entry(NewDailyWindow& page, int index) {
        const auto* data = std::any_cast<std::shared_ptr<GalleryListItemData>>(
            &page.grid()->GetDataByIndex(index)->GetData());
        return data != nullptr ? std::dynamic_pointer_cast<DailyData>(*data) : nullptr;
    }
};

// The fixture's daily pictures: May 28 to June 1, and June 2 after the anchor day.
TEST_F(DailyListTest, TheNewestDayIsBigThenEachMonthHasItsHeaderAndTheFutureIsHidden) {
    NewDailyWindow* page = OpenDaily();
    ASSERT_TRUE(StepUntil([page] { return Entries(*page).back() == "EndTipPanel"; }));
    // Five pictures are visible, May 28 to June 1. June 1 becomes the big entry, then come the May
    // header, four cells for May 31 down to 28, and the end tip: seven entries.
    EXPECT_EQ(Entries(*page),
              (std::vector<std::string>{"DailyBigListItem", "DailyMonthListItem", "DailyDoubleListItem",
                                        "DailyDoubleListItem", "DailyDoubleListItem", "DailyDoubleListItem",
                                        "EndTipPanel"}))
        << "June has one picture: no header of its own";
    EXPECT_EQ(Entry(*page, 0)->picData->GetUnlockDate().Day(), 1);
    EXPECT_EQ(Entry(*page, 1)->m_dt.Month(), 5);
    auto* header = CellAt<DailyMonthItem>(*page->grid(), 1);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(TextOf(header->nameText()), "May");
    // The total is the 31 days of May, not the four May pictures in the list.
    EXPECT_EQ(TextOf(header->countText()), "0/31");
    auto* big = CellAt<PelkoParade::UI::DailyBigPicItem>(*page->grid(), 0);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(TextOf(big->dayText()), "01");
    EXPECT_EQ(TextOf(big->monthText()), "June");
    auto* cell = CellAt<PelkoParade::UI::DailyTotalListItem>(*page->grid(), 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->PicDateComp(), nullptr);
    EXPECT_EQ(TextOf(cell->PicDateComp()->dateText()), "31");
    // Entries 2 and 3 are the first two cells under the May header, so finishing them should raise
    // the header's count from 0 to 2.
    for (int i = 2; i < 4; ++i) {
        FinishPicture(Entry(*page, i)->GetPicName());
    }
    // The header was drawn before the pictures were finished; this makes the visible cells read
    // their data again.
    page->RefrehsVisible();
    EXPECT_EQ(TextOf(header->countText()), "2/31");
    page->__DoPullUpLoad();
    EXPECT_EQ(Entries(*page).back(), "EndTipPanel") << "nothing more to load at the end";
}

TEST_F(DailyListTest, APictureDatedAfterNowIsListedOnlyAfterTheDayChanges) {
    // Set before the page opens, so the first list is already built for May 31. June 1 is then in
    // the future, which leaves six entries.
    SetNow(2025, 5, 31);
    NewDailyWindow* page = OpenDaily();
    ASSERT_TRUE(StepUntil([page] { return Entries(*page).back() == "EndTipPanel"; }));
    EXPECT_EQ(Entries(*page),
              (std::vector<std::string>{"DailyBigListItem", "DailyMonthListItem", "DailyDoubleListItem",
                                        "DailyDoubleListItem", "DailyDoubleListItem", "EndTipPanel"}))
        << "June 1 is still to come; May's big picture has its header";
    EXPECT_EQ(Entry(*page, 0)->picData->GetUnlockDate().Day(), 31);
    SetNow(2025, 6, 1);
    // The clock is moved before the events are sent, so a list built in answer to them already
    // sees June 1. The "enter" event goes before the "after" event, with the same arguments.
    auto day = std::make_shared<KestinGame::EnterTomorrowArgs>();
    KestinGame::GameResponse::Common::onEnterTomorrow.Invoke(day);
    KestinGame::GameResponse::Common::onAfterEnterTomorrow.Invoke(day);
    // Seven entries mean June 1 has joined: it takes the big place, and May 31 moves down to a
    // cell under the header.
    ASSERT_TRUE(StepUntil([page] { return page->grid()->DataCount() == 7; }))
        << "the new day's list is asked for";
    EXPECT_EQ(Entry(*page, 0)->picData->GetUnlockDate().Day(), 1);
    EXPECT_EQ(Entry(*page, 0)->picData->GetUnlockDate().Month(), 6);
}

}  // namespace
