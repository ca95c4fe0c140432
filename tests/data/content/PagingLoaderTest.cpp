/*
 * Checks how page loads behave when no page comes: a load tries again every three seconds of game
 * time and keeps its callback silent until a page arrives. Repeating loads hold a slot, and the
 * tests show who keeps it when a second load comes: a scroll-up of another class displaces the
 * older one, while a second daily pull-down runs once and leaves the first in place. SetOnline
 * switches the network, Seconds moves game time through the waits, and StepUntil steps on until an
 * answer is in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/net/ContentServerState.h"
#include "tests/data/support/ContentProxyFixture.h"
#include "tests/support/LogCapture.h"

namespace ContentDataTests {
namespace {

using Helper = NetConfigDataLoadHelper;

class PagingLoaderTest : public ContentProxyFixture {
protected:
    // The server has to be up before the content boots. If it does not start, the assertion leaves
    // SetUp at once and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    // How often the content request of the method was tried without a network.
    static int OfflineTries(const TestSupport::LogCapture& log, const std::string& method) {
        int tries = 0;
        for (const auto& entry : log.Entries()) {
            // The whole log text has to match, so the tries of other methods are not counted. The
            // capture must exist before the load starts, or the first try is missed.
            tries += entry.text == "NetHelper: " + method + " answered NoNetwork" ? 1 : 0;
        }
        return tries;
    }
    // Steps whole seconds of game time.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60)); }
};

TEST_F(PagingLoaderTest, OfflineAPageIsAskedForEveryThreeSecondsAndArrivesOnceTheServerIsBack) {
    // Gives class 3 its first page, which the scroll-up then continues from.
    ASSERT_EQ(RefreshGallery(3), Code::Success);
    Server().Stop();
    SetOnline(false);
    TestSupport::LogCapture log;
    std::vector<Code> answers;
    Helper::LoadGalleryPictureListByScrollUp(3, "class 3", [&](Code code, int classId) {
        EXPECT_EQ(classId, 3);
        answers.push_back(code);
    });
    Seconds(10);
    EXPECT_TRUE(answers.empty()) << "nothing is heard while offline";
    // The tries fall at 0, 3, 6 and 9 seconds; the next would come at 12, after the ten seconds
    // stepped here.
    EXPECT_EQ(OfflineTries(log, "content"), 4) << "at once, then after 3, 6 and 9 seconds";

    ASSERT_TRUE(StartServer());
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // A few more steps give a wrong second answer the chance to show up before the list is
    // compared.
    Step(3);
    EXPECT_EQ(answers, (std::vector<Code>{Code::Success}));
    EXPECT_EQ(Server().Bodies("content").size(), 1u);
    EXPECT_GT(Gallery().GetNetPictureList(3).size(), 0u);
}

TEST_F(PagingLoaderTest, AScrollUpOfAnotherClassTakesTheSlotAndEndsTheOlderRepeats) {
    ASSERT_EQ(RefreshGallery(3), Code::Success);
    ASSERT_EQ(RefreshGallery(5), Code::Success);
    SetOnline(false);
    std::vector<std::string> answers;
    Helper::LoadGalleryPictureListByScrollUp(3, "class 3", [&](Code code, int id) {
        answers.push_back(std::to_string(id) + ":" + ToString(code));
    });
    // The manager answers a second scroll-up at once while the first one's request runs; the
    // class 3 loader is repeating here, so the class 5 one goes through.
    Seconds(1);
    Helper::LoadGalleryPictureListByScrollUp(5, "class 5", [&](Code code, int id) {
        answers.push_back(std::to_string(id) + ":" + ToString(code));
    });
    // Class 3 tried at 0 seconds and class 5 at 1. These four seconds lead to second 5 and so take
    // in the class 3 try at 3, which now reports its failure instead of repeating, and the class 5
    // try at 4, which stays silent.
    Seconds(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"3:NoNetwork"}))
        << "the displaced loader answers its next try";
    SetOnline(true);
    // The next class 5 try is due at second 7, within the three seconds that lead from 5 to 8.
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "5:Success");
}

TEST_F(PagingLoaderTest, TheTwoDirectionsHaveSlotsOfTheirOwn) {
    // The scroll-up needs a loaded theme page to go on from; the daily pull-down starts from
    // nothing.
    ASSERT_EQ(Await([](auto done) { Helper::LoadFeatureConfigByPullDown(done); }), Code::Success);
    SetOnline(false);
    std::vector<std::string> answers;
    Helper::LoadFeatureConfigByScrollUp([&](Code code) { answers.push_back("themes:" + ToString(code)); });
    Helper::LoadDailyPictureListByPullDown([&](Code code) { answers.push_back("daily:" + ToString(code)); });
    Seconds(7);
    EXPECT_TRUE(answers.empty()) << "both repeat";
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    // Either answer may come first, so the order is taken out of the comparison.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"daily:Success", "themes:Success"}));
}

TEST_F(PagingLoaderTest, ASecondAskOfTheSameKindRunsWithoutRepeatsAndTheFirstKeepsTheSlot) {
    SetOnline(false);
    std::vector<std::string> answers;
    Helper::LoadDailyPictureListByPullDown([&](Code code) { answers.push_back("first:" + ToString(code)); });
    Helper::LoadDailyPictureListByPullDown([&](Code code) { answers.push_back("second:" + ToString(code)); });
    // No step has been made yet, so the second load must have called back from within its own
    // call.
    EXPECT_EQ(answers, (std::vector<std::string>{"second:NoNetwork"})) << "answered at once, not repeated";
    Seconds(7);
    // The first load has tried again at 3 and 6 seconds without a word, so the single answer is
    // still that of the second.
    EXPECT_EQ(answers.size(), 1u);
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "first:Success");
}

// A server that is down, or answers with no page, leaves the player as offline as no network:
// the first page is asked for again every 3 seconds, the content server counts as not answering,
// and the page arrives, once, when the server mends.
TEST_F(PagingLoaderTest, APageTheServerDoesNotGiveIsAskedForAgainUntilItDoes) {
    struct Case {
        const char* name;
        std::function<void()> breakServer;
    };
    const std::vector<Case> cases{
        {"no server", [this] { Server().Stop(); }},
        {"garbage JSON", [this] { Server().SetHostile({.garbageJson = true}); }},
        {"invalid dates", [this] { Server().SetHostile({.invalidDates = true}); }},
    };
    for (const Case& c : cases) {
        // The ports are read while the server still runs and are fixed in the options, because the
        // break may stop it and the restarted server must be found at the same address.
        Options().apiPort = Server().ApiPort();
        Options().cdnPort = Server().CdnPort();
        c.breakServer();
        const std::size_t sentBefore = Server().Bodies("content").size();
        std::vector<Code> answers;
        Helper::LoadGalleryPictureListByPullDown(7, "class 7",
                                                 [&](Code code, int) { answers.push_back(code); });
        ASSERT_TRUE(StepUntil([] { return !ContentServerState::IsReachable(); })) << c.name;
        Seconds(10);
        EXPECT_TRUE(answers.empty()) << c.name << ": nothing is heard while the server gives no page";
        // A stopped server records no bodies, so the repeats can be counted just for the two cases
        // in which it still takes requests.
        if (std::string(c.name) != "no server") {
            EXPECT_GE(Server().Bodies("content").size() - sentBefore, 2u) << c.name << ": asked again";
        }
        Server().SetHostile({});
        ASSERT_TRUE(StartServer()) << c.name;  // on the same ports
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }, true)) << c.name;
        Step(3);
        EXPECT_EQ(answers, (std::vector<Code>{Code::Success})) << c.name;
        // The next case waits for this flag to turn false, so it has to be true again here or that
        // wait would end before the new break was noticed.
        EXPECT_TRUE(ContentServerState::IsReachable()) << c.name;
    }
}

TEST_F(PagingLoaderTest, OneThemeIsNeverAskedForAgain) {
    SetOnline(false);
    // A repeating load would keep silent while offline. That NoNetwork reaches the callback shows
    // that a single theme is tried without repeats.
    EXPECT_EQ(Await([](auto done) { Helper::LoadTargetFeatureConfig("theme_peaks", done); }),
              Code::NoNetwork);
    EXPECT_EQ(Await([](auto done) { Helper::LoadDailyPictureListByScrollUp(done); }), Code::DataIsUnload)
        << "nothing to page from is no reason to repeat";
}

}  // namespace
}  // namespace ContentDataTests
