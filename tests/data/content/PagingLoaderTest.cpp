#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/data/support/ContentProxyFixture.h"
#include "tests/support/LogCapture.h"

namespace ContentDataTests {
namespace {

using Helper = NetConfigDataLoadHelper;

class PagingLoaderTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    // How often the content request of the method was tried without a network.
    static int OfflineTries(const TestSupport::LogCapture& log, const std::string& method) {
        int tries = 0;
        for (const auto& entry : log.Entries()) {
            tries += entry.text == "NetHelper: " + method + " answered NoNetwork" ? 1 : 0;
        }
        return tries;
    }
    // Steps whole seconds of game time.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60)); }
};

TEST_F(PagingLoaderTest, OfflineAPageIsAskedForEveryThreeSecondsAndArrivesOnceTheServerIsBack) {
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
    EXPECT_EQ(OfflineTries(log, "content"), 4) << "at once, then after 3, 6 and 9 seconds";

    ASSERT_TRUE(StartServer());
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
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
    Seconds(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"3:NoNetwork"}))
        << "the displaced loader answers its next try";
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "5:Success");
}

TEST_F(PagingLoaderTest, TheTwoDirectionsHaveSlotsOfTheirOwn) {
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
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"daily:Success", "themes:Success"}));
}

TEST_F(PagingLoaderTest, ASecondAskOfTheSameKindRunsWithoutRepeatsAndTheFirstKeepsTheSlot) {
    SetOnline(false);
    std::vector<std::string> answers;
    Helper::LoadDailyPictureListByPullDown([&](Code code) { answers.push_back("first:" + ToString(code)); });
    Helper::LoadDailyPictureListByPullDown([&](Code code) { answers.push_back("second:" + ToString(code)); });
    EXPECT_EQ(answers, (std::vector<std::string>{"second:NoNetwork"})) << "answered at once, not repeated";
    Seconds(7);
    EXPECT_EQ(answers.size(), 1u);
    SetOnline(true);
    Seconds(3);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "first:Success");
}

TEST_F(PagingLoaderTest, OneThemeIsNeverAskedForAgain) {
    SetOnline(false);
    EXPECT_EQ(Await([](auto done) { Helper::LoadTargetFeatureConfig("theme_peaks", done); }),
              Code::NoNetwork);
    EXPECT_EQ(Await([](auto done) { Helper::LoadDailyPictureListByScrollUp(done); }), Code::DataIsUnload)
        << "nothing to page from is no reason to repeat";
}

}  // namespace
}  // namespace ContentDataTests
