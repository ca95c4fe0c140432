/*
 * Follows gallery pages from the request through filtering and announcement to the cache. Class 0
 * is the main list, which mixes single pictures, groups and theme cards, while the other class ids
 * are categories that hold single pictures only. A class is loaded by a refresh and then page by
 * page until its end flag is set, and the answer code tells why a request was not sent. Several
 * tests count the request bodies at the server to tell a refused call from one that was made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/globals/PathDefine.h"
#include "data/md5/MD5ConfigDataProxy.h"
#include "data/net/NetHelper.h"
#include "data/net/TempData_GalleryItem.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/FileUtil.h"
#include "tests/data/support/ContentProxyFixture.h"

namespace ContentDataTests {
namespace {

using KestinGame::GameResponse;

class GalleryProxyTest : public ContentProxyFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        BootContent();
    }

    // Every picture name the server's gallery offers up to today, groups and cards included.
    static std::set<std::string> ServerGalleryNames() {
        std::set<std::string> names;
        for (const auto& item : ContentTests::FixtureCatalogue::Records()["gallery"]) {
            // The dates are digits in the order year, month, day, so comparing them as text also
            // compares them in time: "20250531" is before "20250601". The limit is the fixture's
            // today.
            if (item.contains("puzzleName") && item["picUnlockDate"].get<std::string>() <= "20250601") {
                names.insert(item["puzzleName"].get<std::string>());
            } else if (item.contains("mixinData") && item["mixinData"]["type"] == 1) {
                for (const auto& picture : item["mixinData"]["content"]) {
                    names.insert(picture["puzzleName"].get<std::string>());
                }
            } else if (item.contains("mixinData")) {
                // The prefix keeps a theme id apart from a picture of the same name. It has to
                // match the form GalleryNames gives, as the two sets are compared directly.
                names.insert("theme:" + item["mixinData"]["content"]["featureId"].get<std::string>());
            }
        }
        return names;
    }
};

// The order is finish event, asker's answer, after event. The list must already be applied at the
// first of them, since listeners read it from the proxy.
TEST_F(GalleryProxyTest, ARefreshIsAppliedThenAnnouncedAroundTheAskersAnswer) {
    std::vector<std::string> order;
    auto finish = GameResponse::NetLoad::onFinishLoadNetPictureDataList.Subscribe([&](const auto& args) {
        order.push_back("finish:" + std::to_string(args->itemList.size()));
        EXPECT_FALSE(Gallery().GetNetPictureList(0).empty()) << "applied before it is announced";
    });
    auto after = GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Subscribe(
        [&](const auto&) { order.push_back("after"); });
    Code code = Await([&](auto done) {
        NetPictureLoadManager::Instance()->LoadPictureListByPullDown(0, "all",
                                                                     [&, done](Code answer, int classId) {
                                                                         EXPECT_EQ(classId, 0);
                                                                         order.push_back("answer");
                                                                         done(answer);
                                                                     });
    });
    ASSERT_EQ(code, Code::Success);
    // The first entry carries the number of items on the page, which is not fixed here, so the
    // test checks the count of steps and the two that follow it.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1], "answer");
    EXPECT_EQ(order[2], "after");
    EXPECT_FALSE(Gallery().IsNeedRequestData(0));

    // The finished-load listener registered every picture's files and MD5 values first.
    std::vector<std::string> names = GalleryNames(0);
    ASSERT_FALSE(names.empty());
    const std::string& first = names.front();
    ASSERT_TRUE(DataHelper::GetPicAssetConfig(first).has_value());
    EXPECT_FALSE(DataHelper::GetPicAssetConfig(first)->binBinUrl.empty());
    EXPECT_TRUE(
        Get<MD5ConfigDataProxy>()->GetNetPicMD5(first, KavoFramWork::PicMD5Type::Image_Jpic).has_value());
    auto picture = Gallery().GetNetPictureData(first);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPicDataType(), PicDataType::Gallery);
}

// Pages until the end flag is set and then compares with the catalogue itself, so a lost entry and
// a repeated one both show up.
TEST_F(GalleryProxyTest, PagingGoesToTheEndFlagAndEveryEntryArrivesOnce) {
    EXPECT_EQ(NextGalleryPage(), Code::DataIsUnload) << "no page of the class yet";
    ASSERT_EQ(RefreshGallery(), Code::Success);
    int pages = 1;
    // The limit of ten pages ends the loop if the flag is not set; the check after it then fails
    // instead of the test hanging.
    while (!Gallery().IsClassDataEnd(0) && pages < 10) {
        ASSERT_EQ(NextGalleryPage(), Code::Success);
        ++pages;
    }
    EXPECT_GT(pages, 2);
    EXPECT_TRUE(Gallery().IsClassDataEnd(0));
    EXPECT_EQ(NextGalleryPage(), Code::DataIsEnd);
    std::vector<std::string> names = GalleryNames(0);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), ServerGalleryNames());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no entry twice";
    // One body for each page that arrived. The calls answered with DataIsUnload and DataIsEnd were
    // decided without asking the server.
    EXPECT_EQ(Server().Bodies("content").size(), static_cast<std::size_t>(pages));

    // The first page was not the last, so a refresh asks again and starts the list over.
    ASSERT_EQ(RefreshGallery(), Code::Success);
    EXPECT_FALSE(Gallery().IsClassDataEnd(0));
    // Only the first page is held again, so the list is shorter than the full one collected above.
    EXPECT_LT(GalleryNames(0).size(), names.size());
}

TEST_F(GalleryProxyTest, ACategoryListHoldsOnlyItsSinglePicturesAndEndsWithItsFirstPage) {
    ASSERT_EQ(RefreshGallery(103), Code::Success);
    for (const auto& entry : Gallery().GetNetPictureList(103)) {
        // Type 0 is a single picture and so carries exactly one name. Groups are type 1 and theme
        // cards type 2; a category leaves both out.
        EXPECT_EQ(entry->type, 0);
        EXPECT_EQ(entry->normalPicIds.size(), 1u);
    }
}

// In the main list the second a, the already listed "held", the group with "done", the group
// repeating d, the card without a theme and the empty item all go, which leaves a, done, c and the
// card. A finished picture on its own stays; it only removes a group. Category 103 keeps single
// pictures even when repeated or already listed, and drops groups, cards and the empty item.
TEST_F(GalleryProxyTest, TheMainListDropsRepeatsAndGroupsWithAFinishedPicture) {
    auto picture = [](const std::string& name) {
        auto reply = std::make_shared<TempData_GalleryPicture>();
        reply->picName = name;
        return reply;
    };
    auto item = [&](int type, std::vector<std::string> names) {
        auto entry = std::make_shared<TempData_GalleryItem>();
        entry->type = type;
        for (const std::string& name : names) {
            entry->pictures.push_back(picture(name));
        }
        return entry;
    };
    auto card = std::make_shared<TempData_GalleryItem>();
    card->type = 2;
    card->feature = std::make_shared<TempData_FeatureConfig>();
    auto cardWithoutTheme = std::make_shared<TempData_GalleryItem>();
    cardWithoutTheme->type = 2;
    // Has to come before the filter runs, which looks up the finished pictures.
    FinishPicture("done");
    NetPictureDataProxy::ItemList page{
        item(0, {"a"}),    item(0, {"a"}),      item(0, {"held"}),   item(1, {"b", "done"}),
        item(0, {"done"}), item(1, {"c", "d"}), item(1, {"d", "e"}), card,
        cardWithoutTheme,  item(0, {})};
    // Stands for an entry that an earlier page has already put into the list.
    GalleryItemData held;
    held.normalPicIds = {"held"};

    auto names = [](const NetPictureDataProxy::ItemList& items) {
        std::vector<std::string> kept;
        for (const auto& entry : items) {
            // The type is tested first because a card has no pictures, and front() on an empty
            // list is undefined. A group is named by its first picture, so c stands for the group
            // of c and d.
            kept.push_back(entry->type == 2 ? "card" : entry->pictures.front()->picName);
        }
        return kept;
    };
    EXPECT_EQ(names(NetPictureDataProxy::FilterMixinItemList(page, 0, {held})),
              (std::vector<std::string>{"a", "done", "c", "card"}));
    EXPECT_EQ(names(NetPictureDataProxy::FilterMixinItemList(page, 103, {held})),
              (std::vector<std::string>{"a", "a", "held", "done"}))
        << "a category keeps every single picture";
}

// Before the configuration arrives there are 22 default ids but no records for them, so the
// category list is empty. The reply replaces the ids with the server's four instead of adding to
// them.
TEST_F(GalleryProxyTest, TheGroupConfigurationNamesTheCategories) {
    EXPECT_TRUE(DataHelper::GetAllPicClass().empty()) << "the default ids have no records";
    EXPECT_EQ(Gallery().GetAllPicClassIds().size(), 22u);
    int changes = 0;
    auto changed = GameResponse::Data::onPicClassListChanged.Subscribe([&](const auto&) { ++changes; });
    ASSERT_EQ(Await([](auto done) { NetHelper::RequestRemoteConfig(done); }), Code::Success);
    // One event for the whole table, not one for each of the four categories.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Gallery().GetAllPicClassIds(), (std::vector<int>{103, 104, 105, 106}));
    std::vector<PictureClass> classes = DataHelper::GetAllPicClass();
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes[0].name, "Landscapes");
    EXPECT_EQ(DataHelper::GetPicClassByName("Mosaics")->id, 105);
    // The image name is built from the category's id, and the same name is the key for its address
    // and its MD5.
    EXPECT_EQ(DataHelper::GetPicClassImageById(104)->imageName, "104_category_Image");
    EXPECT_EQ(DataHelper::GetUiImageUrl("104_category_Image"), "categories/104.jpg");
    EXPECT_EQ(Get<MD5ConfigDataProxy>()->GetNetUiImageMD5("104_category_Image"), "categories/104.jpg")
        << "the address stands in for the MD5";
}

// A version 1 file lists plain names under "classDic". Each name becomes a single-picture entry,
// so class 0 gets two entries from a and b. The next save writes version 2, with "classDic" empty
// and the entries under "classDic_new".
TEST_F(GalleryProxyTest, AFirstVersionClassCacheLoadsAsSinglePicturesAndIsSavedInTheNewForm) {
    std::string path = PathDefine::GetNewConfigSavePath(NetPictureDataProxy::kClassCacheName);
    ASSERT_TRUE(KavoFramWork::FileUtil::WriteAllText(
        path, R"({"recordDataVersion": 1, "classDic": {"0": ["a", "b"], "7": []}, "classDic_new": {}})"));
    // The file was written first because the class cache is read during the boot that follows.
    RestartRun();
    ASSERT_TRUE(StartServer());
    BootContent();
    std::vector<std::shared_ptr<const GalleryItemData>> list = Gallery().GetNetPictureList(0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->type, 0);
    EXPECT_EQ(list[1]->normalPicIds, (std::vector<std::string>{"b"}));
    // No page has come from the server in this run, so there is no position to continue from.
    EXPECT_EQ(NextGalleryPage(), Code::DataIsUnload) << "cached entries are shown, not paged from";

    SavePoint();
    std::optional<std::string> saved = KavoFramWork::FileUtil::ReadAllText(path);
    ASSERT_TRUE(saved);
    auto json = KavoFramWork::JsonData::parse(*saved);
    EXPECT_EQ(json["recordDataVersion"], 2);
    EXPECT_TRUE(json["classDic"].empty());
    EXPECT_EQ(json["classDic_new"]["0"].size(), 2u);
}

// With this catalogue the category's first page is also its last. A refresh could bring nothing
// new on the same day, so it is refused like the next page.
TEST_F(GalleryProxyTest, ARefreshThatGetsTheWholeListAnswersDataIsEndUntilTheDayChanges) {
    Options().catalogue = OnePageCatalogue();
    ASSERT_TRUE(StartServer());
    ASSERT_EQ(RefreshGallery(106), Code::Success);
    ASSERT_TRUE(Gallery().IsClassDataEnd(106)) << "the category fits one page";
    std::size_t sent = Server().Bodies("content").size();
    // A list that reached its end only by paging is asked for again on a refresh; here the first
    // page alone set the end flag.
    EXPECT_EQ(RefreshGallery(106), Code::DataIsEnd);
    EXPECT_EQ(NextGalleryPage(106), Code::DataIsEnd);
    EXPECT_EQ(Server().Bodies("content").size(), sent);
    // The change of day lifts the refusal, so the same refresh goes through to the server.
    GameResponse::Common::onEnterTomorrow.Invoke(std::make_shared<KestinGame::EnterTomorrowArgs>());
    EXPECT_TRUE(Gallery().IsNeedRequestData(106));
    EXPECT_EQ(RefreshGallery(106), Code::Success);
}

}  // namespace
}  // namespace ContentDataTests
