/*
 * Exercises the content server end to end through the game's own loader, from the form of each
 * reply to the files that replies name. Each test starts with a fresh server over the shared
 * catalogue, whose day is fixed at the anchor date. Expected counts therefore follow from the
 * fixture's options and not from the calendar. Paging is driven as a client would do it, taking
 * the next position from the previous reply until the server sets its end flag. The asset test
 * builds on this by collecting each URL and checksum along the way and then downloading them.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/render/ImageCodec.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/loading/AESCenter.h"
#include "framework/loading/StringExtension.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/PictureFile.h"

namespace {

using namespace KavoFramWork;
using ContentTests::ContentServerFixture;
using ContentTests::FixtureCatalogue;
using ContentTools::CatalogueDate;

class ContentServerTest : public ContentServerFixture {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so tests can use the server
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(StartServer()); }

    // Counts in days from the anchor, so month ends work out: Day(0) is 1 June 2025 and Day(-2) is
    // 30 May.
    static std::string Day(int offset) {
        return CatalogueDate::Format(*CatalogueDate::Parse(FixtureCatalogue::kAnchor) + offset);
    }
    // The gallery's pages from today on, each asked from the day before its last single picture.
    std::vector<JsonData> GalleryPages() {
        std::vector<JsonData> pages;
        std::string origin = Day(0);
        // The cap of 20 pages ends the loop if the server never reports the bottom. A reply that
        // is no object also ends it, and the caller then gets the pages fetched so far.
        for (bool bottom = false; !bottom && pages.size() < 20;) {
            Reply page = Post("content", {{"origin", origin}});
            if (!page.json.is_object()) {
                break;
            }
            bottom = page.json["gallery"]["bottom"];
            for (const JsonData& item : page.json["gallery"]["puzzles"]) {
                // Only single pictures move the origin; entries with mixinData are passed over. If
                // the last single on a page unlocks on 30 May, the next page is asked from 29 May,
                // so that picture isn't sent again.
                if (!item.contains("mixinData")) {
                    origin = CatalogueDate::Format(*CatalogueDate::Parse(item["picUnlockDate"]) - 1);
                }
            }
            // The page is moved from only after its flag and dates have been read.
            pages.push_back(std::move(page.json));
        }
        return pages;
    }
    // Every asset ({"url", "md5"} pairs and the theme covers) that a reply names.
    static void CollectAssets(const JsonData& json, std::map<std::string, std::string>& assets) {
        if (json.is_object()) {
            if (json.contains("url") && json.contains("md5")) {
                // Keyed by URL, so a file named by several replies is downloaded once.
                assets[json["url"].get<std::string>()] = json["md5"].get<std::string>();
            }
            // Covers don't use the url and md5 pair: "listPicPath" goes with "listPicMd5", and
            // "detailPicPath" with "detailPicMd5".
            for (const char* cover : {"listPic", "detailPic"}) {
                if (json.contains(std::string(cover) + "Path")) {
                    assets[json[std::string(cover) + "Path"].get<std::string>()] =
                        json[std::string(cover) + "Md5"].get<std::string>();
                }
            }
        }
        if (json.is_structured()) {
            for (const JsonData& value : json) {
                CollectAssets(value, assets);
            }
        }
    }
};

TEST_F(ContentServerTest, EveryMethodAnswersInItsRecordForm) {
    Reply content =
        Post("content", {{"puzzle_class", "0"}, {"origin", Day(0)}, {"verifyId", "638000000000000000"}});
    ASSERT_TRUE(content.json.is_object()) << content.request->error();
    EXPECT_TRUE(content.json["utc"].is_number_integer());
    EXPECT_EQ(content.json["gallery"]["state"], "0");
    EXPECT_TRUE(content.json["gallery"]["bottom"].is_boolean());
    ASSERT_FALSE(content.json["gallery"]["puzzles"].empty());
    const JsonData& first = content.json["gallery"]["puzzles"][0];
    EXPECT_EQ(first["picUnlockDate"], Day(0)) << "the entry dated after the anchor waits for its day";
    EXPECT_TRUE(first["puzzleIds"].is_string());
    EXPECT_TRUE(first["puzzleRes"]["bin"]["url"].is_string());
    EXPECT_EQ(first["puzzleRes"]["thum"]["md5"].get<std::string>().size(), 32u);

    // The window runs backwards from the newer date, with both ends included: 1 June to 30 May is
    // three pictures. Older days remain, so the end flag is still false.
    Reply daily = Post("daily", {{"start_date", Day(0)}, {"end_date", Day(-2)}});
    ASSERT_TRUE(daily.json.is_object());
    EXPECT_EQ(daily.json["picList"].size(), 3u);
    EXPECT_FALSE(daily.json["isEnd"]);
    EXPECT_TRUE(daily.json["picList"][0]["picAssets"]["picJpicBin"]["url"].is_string());

    std::string name = first["puzzleName"];
    // The unknown name is dropped from the answer and doesn't fail the request, which leaves one
    // entry for two names.
    Reply items = Post("gItem", {{"items", name + ",unknown_picture"}});
    ASSERT_EQ(items.json["picList"].size(), 1u);
    EXPECT_EQ(items.json["picList"][0]["puzzleName"], name);

    Reply themes = Post("collection", {{"offset", "0"}});
    // One theme, because the fixture's themePageSize is 1.
    ASSERT_EQ(themes.json["featureList"].size(), 1u);
    const JsonData& theme = themes.json["featureList"][0];
    EXPECT_TRUE(theme["unlockType"] == "2" || theme["unlockType"] == "0");
    EXPECT_FALSE(theme["pics"].empty());
    EXPECT_TRUE(theme["pics"][0].contains("picUnlockType"));

    Reply one = Post("collectionItem", {{"feature_id", theme["featureId"]}});
    EXPECT_EQ(one.json["feature"]["featureId"], theme["featureId"]);
    // An unknown theme still gets a JSON reply, only without the "feature" member.
    Reply none = Post("collectionItem", {{"feature_id", "no_such_theme"}});
    EXPECT_FALSE(none.json.contains("feature"));

    Reply config = Post("config");
    EXPECT_EQ(config.json["set_func_category_list"],
              FixtureCatalogue::Records()["groupConfig"]["set_func_category_list"]);
    EXPECT_TRUE(config.json.contains("utc"));
    Reply group = Post("group", {{"cKey", "ABCD"}});
    // The same 7 that Post sends as player_group, here expected as a number and not as text.
    EXPECT_EQ(group.json["groupId"], 7);

    Reply unknown = Post("language");
    // The request must have finished, so that a 404 is told apart from a wait that ran out.
    ASSERT_TRUE(unknown.request);
    EXPECT_FALSE(unknown.request->IsSuccess());
    EXPECT_EQ(unknown.request->responseCode(), 404);
}

TEST_F(ContentServerTest, PagingCoversEveryListOnceAndEndsWithItsEndFlag) {
    std::set<std::string> seen;
    std::vector<JsonData> pages = GalleryPages();
    for (const JsonData& page : pages) {
        for (const JsonData& item : page["gallery"]["puzzles"]) {
            // Single pictures are known by their name; an entry with mixinData is compared by its
            // whole JSON text instead.
            std::string key =
                item.contains("mixinData") ? item.dump() : item["puzzleName"].get<std::string>();
            EXPECT_TRUE(seen.insert(key).second) << "an item came twice: " << key;
        }
    }
    EXPECT_GT(pages.size(), 2u);
    ASSERT_TRUE(pages.back()["gallery"]["bottom"]);
    EXPECT_EQ(seen.size(), FixtureCatalogue::Records()["gallery"].size() - 1)
        << "all but the one dated tomorrow";

    std::size_t dailyCount = 0;
    std::string start = Day(0);
    // Each window covers two days and the next starts the day before its end: 1 June and 31 May,
    // 30 and 29 May, then 28 and 27 May. With five daily pictures these bring 2, 2 and 1.
    for (bool end = false; !end;) {
        std::string windowEnd = CatalogueDate::Format(*CatalogueDate::Parse(start) - 1);
        Reply window = Post("daily", {{"start_date", start}, {"end_date", windowEnd}});
        end = window.json["isEnd"];
        dailyCount += window.json["picList"].size();
        start = CatalogueDate::Format(*CatalogueDate::Parse(windowEnd) - 1);
    }
    EXPECT_EQ(dailyCount, 5u) << "five days up to today; tomorrow's waits";

    std::size_t themeCount = 0;
    for (bool end = false; !end;) {
        // The offset is the number of themes received so far, so with one theme a page the
        // requests ask for 0 and then 1.
        Reply page = Post("collection", {{"offset", std::to_string(themeCount)}});
        end = page.json["isEnd"];
        themeCount += page.json["featureList"].size();
    }
    EXPECT_EQ(themeCount, FixtureCatalogue::Records()["themes"].size());
}

TEST_F(ContentServerTest, AnEncryptedReplyDecryptsWithTheSharedKey) {
    const std::string key = "content-key-0123";
    Options().encrypt = true;
    Options().aesKey = key;
    // The server from SetUp was built with the earlier options, so a new one is needed for the
    // encryption to take effect.
    ASSERT_TRUE(StartServer());
    Reply reply = Post("config");
    ASSERT_TRUE(reply.request && reply.request->IsSuccess());
    EXPECT_TRUE(reply.request->IsEncrypt());
    EXPECT_TRUE(reply.json.is_null()) << "the body is no JSON before it is decrypted";
    EXPECT_FALSE(StringExtension::DecryptServer(Body(*reply.request)))
        << "the game's built-in key is another";
    // Nothing is fetched again: the same body that failed above must decrypt once the setting
    // holds the server's key.
    GetRuntime().GetSettings().Set(AESCenter::kKeySetting, key);
    std::optional<std::string> plain = StringExtension::DecryptServer(Body(*reply.request));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(JsonData::parse(*plain).contains("set_func_category_name_id"));
}

TEST_F(ContentServerTest, EveryFileARepliesNamesDownloadsMatchesItsMd5AndDecodes) {
    std::map<std::string, std::string> assets;
    for (const JsonData& page : GalleryPages()) {
        CollectAssets(page, assets);
    }
    // Thirty days back reaches past the oldest daily picture, so a single request collects them
    // all.
    CollectAssets(Post("daily", {{"start_date", Day(0)}, {"end_date", Day(-30)}}).json, assets);
    CollectAssets(Post("collection", {{"offset", "0"}}).json, assets);
    // Two offsets reach both themes, one on each page.
    CollectAssets(Post("collection", {{"offset", "1"}}).json, assets);
    std::string categories = Post("config").json["set_func_category_name_id"];
    ASSERT_FALSE(categories.empty());
    std::stringstream entries(categories);
    for (std::string entry; std::getline(entries, entry, '|');) {
        // Entries are split at '|', and the URL is what follows the last comma: "a,b,c" gives "c".
        // An entry without a comma is taken whole, since npos + 1 wraps to 0. No checksum comes
        // with these, so the test only asks that they decode.
        std::string url = entry.substr(entry.rfind(',') + 1);
        auto request = Download(url);
        ASSERT_TRUE(request && request->IsSuccess()) << url;
        EXPECT_TRUE(Engine::ImageCodec::Decode(request->bytes())) << url;
    }

    int pictures = 0;
    for (const auto& [url, md5] : assets) {
        auto request = Download(url);
        ASSERT_TRUE(request && request->IsSuccess()) << url;
        EXPECT_EQ(MD5Helper::ComputeMD5FromBytes(request->bytes()), md5) << url;
        if (url.ends_with(".jpic")) {
            ++pictures;
            // A .jpic file wraps a JSON header and an encoded image, so both are unpacked and
            // checked; 64 is the fixture's picture size. Other files are checked by checksum
            // alone.
            auto contents = ContentTools::PictureFile::Unpack(request->bytes());
            ASSERT_TRUE(contents) << url;
            EXPECT_EQ(JsonData::parse(contents->header)["version"], 2);
            auto image = Engine::ImageCodec::Decode(contents->image);
            ASSERT_TRUE(image) << url;
            EXPECT_EQ(image->width, 64);
            EXPECT_EQ(image->height, 64);
        }
    }
    // Without a lower bound the loop would pass just as well if hardly any pictures had been
    // collected.
    EXPECT_GE(pictures, 10);

    for (const char* path :
         {"pics/none.jpic", "../catalogue.json", "pics/link.jpic", "%2e%2e/catalogue.json"}) {
        auto request = Download(path);
        // A refused download still has to finish: a null request would mean that the wait ran out,
        // not that the server said no.
        ASSERT_TRUE(request) << path;
        EXPECT_FALSE(request->IsSuccess()) << path << " lies outside the CDN folder or is missing";
    }
}

}  // namespace
