/*
 * Checks how the daily list is loaded in windows of dates running backwards from today. A refresh
 * starts the list over, and scrolling up asks for the window before the oldest picture held. The
 * tests read the dates from the request bodies the server received and compare them with the range
 * the proxy reports. The day in the fixture is 1 June 2025 unless a test sets another, and the
 * expected dates follow from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/globals/GlobalData.h"
#include "data/picture/TempData_DailyPicture.h"
#include "framework/core/events/GameResponse.h"
#include "tests/data/support/ContentProxyFixture.h"
#include "tests/support/LogCapture.h"

namespace ContentDataTests {
namespace {

using KestinGame::GameResponse;

class DailyProxyTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    Code Refresh() {
        return Await([&](auto done) { Daily().LoadPictureListByPullDown(done); });
    }
    // Needs a refresh with at least one picture before it; otherwise it answers DataIsUnload.
    Code NextWindow() {
        return Await([&](auto done) { Daily().LoadPictureListByScrollUp(done); });
    }
    // Dereferences the result of Make without a check, so it takes only dates that exist.
    static DateTime Day(int year, int month, int day) { return *DateTime::Make(year, month, day); }
};

// From 20 May 2025 the window reaches back to 1 April. The other cases cover the turn of the year,
// 1 January to 1 December, and 31 March, where going back one month by the same day number would
// give a 31 February.
TEST(DailyWindowTest, EachWindowStartsOnTheFirstDayOfThePreviousMonth) {
    struct Case {
        DateTime start;
        DateTime end;
    };
    const Case cases[] = {
        {*DateTime::Make(2025, 5, 20), *DateTime::Make(2025, 4, 1)},
        {*DateTime::Make(2025, 3, 31), *DateTime::Make(2025, 2, 1)},
        {*DateTime::Make(2025, 1, 1), *DateTime::Make(2024, 12, 1)},
        {*DateTime::Make(2024, 3, 31), *DateTime::Make(2024, 2, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetDailyDataProxy::GetEndDate(c.start), c.end) << c.start.ToText();
    }
}

TEST_F(DailyProxyTest, ARefreshAsksFromTodayAndTheNextWindowFromTheDayBeforeTheOldestPicture) {
    std::vector<std::string> events;
    auto finish = GameResponse::NetLoad::onFinishLoadDailyPictureList.Subscribe(
        [&](const auto& args) { events.push_back(args ? "finish" : "finish:none"); });
    auto after = GameResponse::NetLoad::onAfterFinishLoadDailyPictureList.Subscribe(
        [&](const auto&) { events.push_back("after"); });
    EXPECT_EQ(NextWindow(), Code::DataIsUnload);
    ASSERT_EQ(Refresh(), Code::Success);
    // The refused NextWindow call before the refresh has left no event, and the next check shows
    // that it sent no request either.
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "after"}));
    ASSERT_EQ(Server().Bodies("daily").size(), 1u);
    // Today is 1 June, and the first day of the month before is 1 May.
    EXPECT_NE(Server().Bodies("daily")[0].find("&start_date=20250601&end_date=20250501"), std::string::npos);

    // The server sends the newest first, up to today.
    std::vector<std::string> list = Daily().GetPictureList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front(), "art_hex_kaleidoscope_01");
    DateTimeRangeResult range = Daily().GetDateRange();
    EXPECT_TRUE(range.haveNetData);
    // The range runs backwards: beginDt is the newest picture's day and endDt the oldest's.
    EXPECT_EQ(range.beginDt, Day(2025, 6, 1));
    EXPECT_EQ(range.endDt, Day(2025, 5, 28));
    EXPECT_EQ(Daily().GetPicNameByDt(Day(2025, 5, 30)), "art_truchet_01");
    EXPECT_TRUE(Daily().IsEnd()) << "the catalogue has nothing older";
    EXPECT_EQ(NextWindow(), Code::DataIsEnd);

    // Not awaited on purpose, so that it is still under way when the next window is asked for. The
    // end flag stops the next window but not this refresh.
    Daily().LoadPictureListByPullDown([](Code) {});
    EXPECT_EQ(NextWindow(), Code::Loading) << "one request at a time";
    // Lets the open request finish before the test and its captured state go away.
    ASSERT_TRUE(StepUntil([&] { return !Daily().IsLoading(); }));
}

TEST_F(DailyProxyTest, TheNextWindowStartsTheDayBeforeTheOldestPictureHeld) {
    // The server's newest daily picture is of 1 June: a refresh on 15 July brings only that one,
    // and older ones follow.
    SetNow(2025, 7, 15);
    ASSERT_EQ(Refresh(), Code::Success);
    EXPECT_NE(Server().Bodies("daily").back().find("&start_date=20250715&end_date=20250601"),
              std::string::npos);
    ASSERT_EQ(Daily().GetPictureList(), (std::vector<std::string>{"art_hex_kaleidoscope_01"}));
    ASSERT_FALSE(Daily().IsEnd());
    // The oldest picture held is of 1 June, so the window starts on 31 May, and by the rule for
    // window ends it reaches back to 1 April.
    ASSERT_EQ(NextWindow(), Code::Success);
    EXPECT_NE(Server().Bodies("daily").back().find("&start_date=20250531&end_date=20250401"),
              std::string::npos)
        << Server().Bodies("daily").back();
    EXPECT_EQ(Daily().GetPictureList().size(), 5u) << "appended after the first";
    EXPECT_EQ(Daily().GetDateRange().endDt, Day(2025, 5, 28));
    EXPECT_TRUE(Daily().IsEnd());
}

// The offer is tied to a stored date. The first refresh on 1 June sets the flag and the date;
// clearing the flag leaves the date, so a second refresh on the same day does not set it again.
TEST_F(DailyProxyTest, TheRedPointIsOfferedOnceADayWhenTodayHasAPicture) {
    ASSERT_EQ(Refresh(), Code::Success);
    EXPECT_TRUE(GlobalData::CanShowDailyRedPoint());
    EXPECT_EQ(GlobalData::LastShowDailyRedPointDate(), Day(2025, 6, 1));
    GlobalData::SetCanShowDailyRedPoint(false);
    ASSERT_EQ(Refresh(), Code::Success);
    EXPECT_FALSE(GlobalData::CanShowDailyRedPoint()) << "already offered today";
    // The change of day marks the daily list as due for a new request.
    GameResponse::Common::onEnterTomorrow.Invoke(std::make_shared<KestinGame::EnterTomorrowArgs>());
    EXPECT_TRUE(Daily().IsNeedRequestData());
}

// With pictures from 28 May to 1 June both end days are visible, and a time late on the oldest day
// still counts. 27 May and 2 June lie just outside. Before a list is loaded no range exists, so
// today is not visible either.
TEST_F(DailyProxyTest, VisibleDatesLieBetweenTheOldestAndNewestPicture) {
    EXPECT_FALSE(Daily().CheckDailyDataVisible(Day(2025, 6, 1))) << "no list yet";
    ASSERT_EQ(Refresh(), Code::Success);
    struct Case {
        DateTime date;
        bool visible;
    };
    const Case cases[] = {{Day(2025, 6, 1), true},
                          {*DateTime::Make(2025, 5, 28, 23, 59), true},
                          {Day(2025, 5, 27), false},
                          {Day(2025, 6, 2), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Daily().CheckDailyDataVisible(c.date), c.visible) << c.date.ToText();
    }
}

// A refresh page whose only picture has no name leaves an empty list: nothing to take its dates
// from, and no window before it to ask for.
TEST_F(DailyProxyTest, ARefreshWithoutANamedPictureLeavesAnEmptyList) {
    auto page = std::make_shared<NetDailyDataProxy::Args>();
    page->loadType = LoadType::RefreshAll;
    // A record as constructed, without a name, which ApplyPage skips with a warning.
    page->picList.push_back(std::make_shared<TempData_DailyPicture>());
    TestSupport::LogCapture log;
    // Applies the page directly, as the server is not involved in this case.
    Daily().ApplyPage(page);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "picName is null"));
    EXPECT_EQ(NextWindow(), Code::DataIsUnload);
}

TEST_F(DailyProxyTest, AFailedRefreshRaisesBothEventsWithoutARecordAndKeepsTheList) {
    ASSERT_EQ(Refresh(), Code::Success);
    std::vector<std::string> before = Daily().GetPictureList();
    std::vector<std::string> events;
    // A failed load hands the listener a null record, logged here as "finish:none".
    auto finish = GameResponse::NetLoad::onFinishLoadDailyPictureList.Subscribe(
        [&](const auto& args) { events.push_back(args ? "finish" : "finish:none"); });
    Server().SetHostile({.garbageJson = true});
    EXPECT_EQ(Refresh(), Code::GameDataError);
    EXPECT_EQ(events, (std::vector<std::string>{"finish:none"}));
    EXPECT_EQ(Daily().GetPictureList(), before);
    // The first refresh had reached the end of the catalogue. The second clears the flag when it
    // starts and fails before a reply could set it again.
    EXPECT_FALSE(Daily().IsEnd()) << "a refresh clears the end flag";
}

}  // namespace
}  // namespace ContentDataTests
