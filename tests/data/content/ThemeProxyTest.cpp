/*
 * Follows themes from the server, a gallery card, a raised event or a saved cache into the theme
 * proxy. The proxy is seen to keep two things apart: an ordered list filled by paging, and a wider
 * set of known themes found by id. A refresh replaces the list and a scroll-up adds to it, while
 * known themes stay. The remaining checks cover the end of paging and the finish progress, which
 * is worked out from the pictures of a theme.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/content/ContentCache.h"
#include "data/globals/PathDefine.h"
#include "data/net/TempData_FeatureConfig.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/support/ContentProxyFixture.h"

namespace ContentDataTests {
namespace {

using KestinGame::GameResponse;

class ThemeProxyTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }
    Code Refresh() {
        // Await turns the callback into a return value, so a test can go through its loads one
        // after the other.
        return Await([&](auto done) { NetConfigDataLoadHelper::LoadFeatureConfigByPullDown(done); });
    }
    Code NextPage() {
        return Await([&](auto done) { NetConfigDataLoadHelper::LoadFeatureConfigByScrollUp(done); });
    }
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        for (const auto& theme : Themes().GetFeatureConfigList()) {
            ids.push_back(theme->featureId);
        }
        return ids;
    }
};

TEST_F(ThemeProxyTest, TheListIsPagedToItsEndAndThenAnswersDataIsEndForTheRun) {
    int changes = 0;
    auto changed = GameResponse::Data::onFeatureConfigChanged.Subscribe([&](const auto&) { ++changes; });
    ASSERT_EQ(Refresh(), Code::Success);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"theme_blooms"})) << "one theme a page";
    ASSERT_EQ(NextPage(), Code::Success);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"theme_blooms", "theme_peaks"}));
    // The first page held one theme, so the second request starts at offset 1.
    EXPECT_NE(Server().Bodies("collection").back().find("&offset=1"), std::string::npos);
    // One change is raised for each of the two pages.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Themes().IsEnd());

    // Once the end is reached, even a refresh is answered without a request. The count of bodies
    // taken here must therefore stay the same over both calls.
    std::size_t sent = Server().Bodies("collection").size();
    EXPECT_EQ(Refresh(), Code::DataIsEnd);
    EXPECT_EQ(NextPage(), Code::DataIsEnd);
    EXPECT_EQ(Server().Bodies("collection").size(), sent);

    auto theme = Themes().GetFeatureConfig("theme_blooms");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->unlockType, FeatureUnlockType::Gem);
    EXPECT_EQ(theme->unlockNum, 30);
    EXPECT_EQ(theme->listPic, "theme_blooms_list");
    EXPECT_EQ(theme->picList, (std::vector<std::string>{"art_landscape_01", "art_kaleidoscope_01"}));
    auto picture = Themes().GetPicture("art_kaleidoscope_01");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPicDataType(), PicDataType::Feature);
    EXPECT_EQ(picture->GetPicUnlockType(), PicUnlockType::Video);
    EXPECT_TRUE(DataHelper::GetUiImageUrl("theme_blooms_list").has_value())
        << "the listener registered the covers";
}

TEST_F(ThemeProxyTest, ThemesKnownOnlyByIdOrFromAGalleryCardStayOutOfTheList) {
    ASSERT_EQ(Await([](auto done) { NetConfigDataLoadHelper::LoadTargetFeatureConfig("theme_peaks", done); }),
              Code::Success);
    EXPECT_NE(Themes().GetFeatureConfig("theme_peaks"), nullptr);
    ASSERT_EQ(RefreshGallery(), Code::Success);
    EXPECT_NE(Themes().GetFeatureConfig("theme_blooms"), nullptr) << "a theme card of the first page";
    // Both themes can be found by id now, yet the list stays empty because no theme page was
    // loaded.
    EXPECT_TRUE(Themes().GetFeatureConfigList().empty());
    EXPECT_EQ(
        Await([](auto done) { NetConfigDataLoadHelper::LoadTargetFeatureConfig("no_such_theme", done); }),
        Code::GameDataError);
}

TEST_F(ThemeProxyTest, ProgressCountsTheFinishedPicturesOfATheme) {
    ASSERT_EQ(Refresh(), Code::Success);
    auto theme = Themes().GetFeatureConfig("theme_blooms");
    ASSERT_NE(theme, nullptr);
    // The pair is finished pictures, then all pictures. theme_blooms has two, so it goes from (0,
    // 2) to (1, 2) after the first one is finished.
    EXPECT_EQ(Themes().GetFeatureFinishProgress(theme.get(), false), (std::pair<int, int>(0, 2)));
    FinishPicture("art_landscape_01");
    EXPECT_EQ(Themes().GetFeatureFinishProgress(theme.get(), true), (std::pair<int, int>(1, 2)));
    EXPECT_FALSE(Themes().IsFeatureAllFinished("theme_blooms", false));
    FinishPicture("art_kaleidoscope_01");
    EXPECT_TRUE(Themes().IsFeatureAllFinished("theme_blooms", false));
    // An unknown id counts as not finished, and a null theme gives (0, 0). That differs from a
    // real theme with no pictures, which counts as finished below.
    EXPECT_FALSE(Themes().IsFeatureAllFinished("no_such_theme", false));
    EXPECT_EQ(Themes().GetFeatureFinishProgress(nullptr, false), (std::pair<int, int>(0, 0)));

    NetFeatureConfig empty;
    EXPECT_TRUE(Themes().IsFeatureAllFinished(&empty, false)) << "a theme without pictures";
}

TEST_F(ThemeProxyTest, APageListedTwiceListsItsThemeTwiceAndAnEmptyRefreshEmptiesTheList) {
    // Raises the event a finished theme load would raise, so the test can choose ids the server
    // would not send, such as an empty or a repeated one.
    auto page = [](LoadType loadType, std::vector<std::string> ids) {
        auto args = std::make_shared<KestinGame::FinishLoadFeatureConfigArgs>();
        args->loadType = loadType;
        for (const std::string& id : ids) {
            auto theme = std::make_shared<TempData_FeatureConfig>();
            theme->featureId = id;
            args->featureList.push_back(theme);
        }
        GameResponse::NetLoad::onFinishLoadFeatureConfig.Invoke(args);
    };
    // The refresh drops the theme with the empty id and leaves [a]. Adding a and b appends both
    // without looking for duplicates, which gives [a, a, b].
    page(LoadType::RefreshAll, {"a", ""});
    page(LoadType::Add, {"a", "b"});
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"a", "a", "b"}));
    // An empty refresh is taken as a new, empty list, not as a page to ignore.
    page(LoadType::RefreshAll, {});
    EXPECT_TRUE(Themes().GetFeatureConfigList().empty());
    EXPECT_NE(Themes().GetFeatureConfig("b"), nullptr) << "every theme met stays known";
}

TEST_F(ThemeProxyTest, AFirstVersionThemeCacheListsItsThemesInOrder) {
    // SetUp has already booted the content once, too early to see this file. It is written first
    // and then read by the second BootContent, after RestartRun. Theme b has no picList, and it
    // must still be listed.
    std::string path = PathDefine::GetNewConfigSavePath(NetFeatureDataProxy::kListCacheName);
    ASSERT_TRUE(KavoFramWork::SaveFile::WriteRecordText(
        path,
        R"({"recordDataVersion": 1, "configList": [{"featureId": "a", "picList": ["p"]}, {"featureId": "b"}]})"));
    RestartRun();
    BootContent();
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Themes().GetFeatureConfig("a")->picList, (std::vector<std::string>{"p"}));
}

}  // namespace
}  // namespace ContentDataTests
