/*
 * Feeds hand-built JSON replies to the static functions of NetConfigDataJsonParser and checks the
 * objects, null results and log lines that come back. Small builders make one good picture and one
 * good gallery page, and a test then spoils one field or entry so that the outcome can be traced
 * to that change. Except for the raw body reader, the parse functions take a pointer to an already
 * parsed tree. Two reactions to bad input are kept apart: an entry that is skipped shortens the
 * list, while a value that spoils the whole reply gives null.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/net/NetConfigDataJsonParser.h"
#include "tests/support/LogCapture.h"

namespace PelkoParade::QD {
namespace {

using KavoFramWork::JsonData;
using Clock = std::chrono::system_clock;

JsonData Json(const std::string& text) {
    return JsonData::parse(text);
}

// Dereferences the optional without a check, so the arguments must name a real calendar day; 30
// February would leave nothing to dereference.
DateTime Midnight(int year, int month, int day) {
    return *DateTime::Make(year, month, day);
}

DateTime Now() {
    return DateTime::FromTimePoint(Clock::now());
}

// Builds an entry that the parser accepts unchanged as long as the name is acceptable. The name
// also goes into both asset URLs, so a test can predict them: "p_1" gives "pics/p_1.jpic" and
// "thumbs/p_1.jpg".
JsonData GalleryPicture(const std::string& name) {
    return JsonData{{"puzzleName", name},
                    {"puzzleIds", "3,7"},
                    {"picLevel", 2},
                    {"picUnlockDate", "20250115"},
                    {"puzzleEnterType", "1"},
                    {"puzzleRes",
                     {{"bin", {{"url", "pics/" + name + ".jpic"}, {"md5", "b1"}}},
                      {"thum", {{"url", "thumbs/" + name + ".jpg"}, {"md5", "t1"}}}}}};
}

// Wraps the entries in a page that passes the outer checks, so a null result in a test comes from
// the entries. Taking the argument by value leaves the caller's own tree intact.
JsonData Page(JsonData puzzles) {
    return JsonData{{"gallery", {{"state", "0"}, {"bottom", true}, {"puzzles", std::move(puzzles)}}}};
}

// Rejected bodies fall into two groups: text that is no complete JSON, and valid JSON whose top
// level is an array or a string. The flag for the time follows the presence of "utc" and not its
// quality, so "12x" still sets it and reads as 0.
TEST(ReplyBodyTest, OnlyAJsonObjectBecomesTheDataAndItsUtcIsNoted) {
    struct Case {
        const char* body;
        bool hasData;
        bool utcValid;
        std::int64_t utc;
    };
    const Case cases[] = {
        {"", false, false, 0},
        {"[1, 2]", false, false, 0},
        {"\"{}\"", false, false, 0},
        {"{\"a\": 1", false, false, 0},
        {"  {\"a\": 1}\n", true, false, 0},
        {"{\"utc\": 1717000000123}", true, true, 1717000000123},
        {"{\"utc\": \"12x\"}", true, true, 0},
        {"<html>{\"gallery\": [", false, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh response for each row keeps the data and time of one body from showing up in the
        // checks of the next.
        NetLoadResponse response;
        NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(c.body, response);
        EXPECT_EQ(response.data != nullptr, c.hasData) << c.body;
        EXPECT_EQ(response.isUtcMTimeValid, c.utcValid) << c.body;
        EXPECT_EQ(response.utcMTime, c.utc) << c.body;
    }
}

TEST(GalleryReplyTest, ReadsPicturesGroupsAndThemeCardsInOrder) {
    JsonData theme{
        {"featureId", "th_1"},
        {"titleKey", "theme_title"},
        {"listPicPath", "cdn/theme/cover_12.jpg?x=1"},
        {"detailPicPath", "cdn/theme/detail_12.png"},
        {"unlockType", 2},
        {"unlockNum", "30"},
        {"unlockDate", "20250301"},
        {"pics", JsonData::array({JsonData{{"picName", "tp_1"}, {"picUnlockType", "1"}}, nullptr})}};
    // Six entries go in and three items come out: the lone picture, the group and the theme card.
    // The mixin of type 3, the entry without a name and the null leave no item and no gap. Inside
    // the survivors the stray 5 and the null picture vanish in the same way.
    JsonData puzzles = JsonData::array({
        GalleryPicture("p_1"),
        JsonData{{"mixinData", {{"type", 1}, {"content", JsonData::array({GalleryPicture("g_1"), 5})}}}},
        JsonData{{"mixinData", {{"type", 2}, {"content", theme}}}},
        JsonData{{"mixinData", {{"type", 3}, {"content", theme}}}},
        JsonData{{"picLevel", 1}},
        nullptr,
    });
    JsonData reply = Page(puzzles);
    auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isEnd);
    ASSERT_EQ(page->picLength, 3);
    ASSERT_EQ(page->itemList.size(), 3u);

    const auto& single = *page->itemList[0];
    EXPECT_EQ(single.type, 0);
    ASSERT_EQ(single.pictures.size(), 1u);
    const auto& picture = *single.pictures[0];
    EXPECT_EQ(picture.picName, "p_1");
    ASSERT_TRUE(picture.picClassIdList.has_value());
    // The text "3,7" is split at the comma into whole numbers.
    EXPECT_EQ(*picture.picClassIdList, (std::vector<int>{3, 7}));
    EXPECT_EQ(picture.picLevel, 2);
    EXPECT_EQ(picture.picUnlockDate, Midnight(2025, 1, 15));
    EXPECT_EQ(picture.picUnlockType, "1");
    EXPECT_EQ(picture.picJpicBin.url, "pics/p_1.jpic");
    EXPECT_EQ(picture.picThumbnailMedium.md5, "t1");

    EXPECT_EQ(page->itemList[1]->type, 1);
    EXPECT_EQ(page->itemList[1]->pictures.size(), 1u);

    const auto& card = *page->itemList[2];
    EXPECT_EQ(card.type, 2);
    // A theme card keeps its pictures under its feature, so the accessor for the item's own
    // pictures answers null; callers have to test for that before they iterate.
    EXPECT_EQ(card.GetPictures(), nullptr);
    ASSERT_NE(card.feature, nullptr);
    // Only the bare file name is kept: "cdn/theme/cover_12.jpg?x=1" loses its folders, its
    // extension and its query and ends as "cover_12".
    EXPECT_EQ(card.feature->listPic, "cover_12");
    EXPECT_EQ(card.feature->detailPic, "detail_12");
    // The reply's 2 means Gem, while a stored theme record writes Gem as 1, so the number from a
    // reply cannot simply be cast to the enum.
    EXPECT_EQ(card.feature->unlockType, FeatureUnlockType::Gem);
    EXPECT_EQ(card.feature->unlockNum, 30);
    ASSERT_EQ(card.feature->pics.size(), 1u);
    EXPECT_EQ(card.feature->pics[0]->picUnlockType, "1");
}

TEST(GalleryReplyTest, StateBottomAndPuzzlesDecideWhetherThereIsAPage) {
    struct Case {
        const char* reply;
        bool page;
        bool isEnd;
    };
    // A state of 0 passes as number or text, and a missing one passes too; "1" refuses the page.
    // An empty "puzzles" object counts as an empty page, but a null or absent one means no page.
    // "TRUE" shows that the case of the "bottom" text does not matter, and without "bottom" the
    // page is not the last.
    const Case cases[] = {
        {R"({"gallery": {"state": "1", "puzzles": []}})", false, false},
        {R"({"gallery": {"state": 0, "puzzles": []}})", true, false},
        {R"({"gallery": {"puzzles": []}})", true, false},
        {R"({"gallery": {"bottom": "TRUE", "puzzles": {}}})", true, true},
        {R"({"gallery": {"bottom": true}})", false, false},
        {R"({"gallery": {"puzzles": null}})", false, false},
        {R"({"gallery": []})", false, false},
        {R"({"other": {}})", false, false},
    };
    for (const Case& c : cases) {
        JsonData reply = Json(c.reply);
        auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
        ASSERT_EQ(page != nullptr, c.page) << c.reply;
        if (page) {
            EXPECT_EQ(page->isEnd, c.isEnd) << c.reply;
            EXPECT_TRUE(page->itemList.empty()) << c.reply;
        }
    }
    EXPECT_EQ(NetConfigDataJsonParser::ParseToGalleryItemList(nullptr), nullptr);
}

TEST(GalleryReplyTest, ClassIdTextsStopAtTheFirstBadPart) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::vector<int>> ids;
        bool logged;
    };
    // Reading ends at the first part that is not an acceptable number and keeps what came before:
    // "3,7,x,9" gives 3 and 7, and the 9 is lost. A negative number or an empty part ends it as
    // well. An empty or absent text gives no list at all and is not logged as an error.
    const Case cases[] = {
        {"3,7,x,9", std::vector<int>{3, 7}, true}, {"", std::nullopt, false},
        {std::nullopt, std::nullopt, false},       {"5", std::vector<int>{5}, false},
        {"4,-2,6", std::vector<int>{4}, true},     {"1,,2", std::vector<int>{1}, true},
    };
    for (const Case& c : cases) {
        JsonData picture = GalleryPicture("p_1");
        if (c.text) {
            picture["puzzleIds"] = *c.text;
        } else {
            picture.erase("puzzleIds");
        }
        // Created anew for each row and before the parse, so an error logged for an earlier row
        // cannot satisfy this one.
        TestSupport::LogCapture log;
        JsonData reply = Page(JsonData::array({picture}));
        auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
        ASSERT_NE(page, nullptr);
        const auto& ids = page->itemList.at(0)->pictures.at(0)->picClassIdList;
        EXPECT_EQ(ids.has_value(), c.ids.has_value()) << c.text.value_or("(none)");
        if (ids && c.ids) {
            EXPECT_EQ(*ids, *c.ids);
        }
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "classId is error"), c.logged);
    }
}

TEST(GalleryReplyTest, DatesAreReadAsDaysOrTheMomentAndANonDateRejectsThePage) {
    // Lower bound for the rows whose date falls back to the moment of parsing; it has to be taken
    // before the first parse.
    DateTime before = Now();
    struct Case {
        JsonData date;
        bool page;
        std::optional<DateTime> expected;  // none: the parsing moment
    };
    // Three outcomes are possible. Eight leading digits that form a real day give that day,
    // whatever follows them, and a JSON number works like text. A value without eight leading
    // digits, such as "2024/2/3", "2024" or null, gives the current moment. Eight digits that name
    // no day, such as 30 February, month 13 or year 0, reject the page.
    const Case cases[] = {
        {"20240229", true, Midnight(2024, 2, 29)},
        {20240301, true, Midnight(2024, 3, 1)},
        {"20240301extra", true, Midnight(2024, 3, 1)},
        {"2024/2/3", true, std::nullopt},
        {"2024", true, std::nullopt},
        {nullptr, true, std::nullopt},
        {"20240230", false, std::nullopt},
        {"00000101", false, std::nullopt},
        {"20241301", false, std::nullopt},
        {"20240100", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The tested date sits in the second picture behind a good one, so a null page proves that
        // the good picture is lost too and not just the faulty entry.
        JsonData second = GalleryPicture("p_2");
        second["picUnlockDate"] = c.date;
        JsonData reply = Page(JsonData::array({GalleryPicture("p_1"), second}));
        auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
        ASSERT_EQ(page != nullptr, c.page) << c.date.dump();
        if (!page) {
            continue;
        }
        auto date = page->itemList.at(1)->pictures.at(0)->picUnlockDate;
        if (c.expected) {
            EXPECT_EQ(date, *c.expected) << c.date.dump();
        } else {
            EXPECT_GE(date, before) << c.date.dump();
            // The clock is read again after the parse, which closes the interval that began with
            // "before".
            EXPECT_LE(date, Now()) << c.date.dump();
        }
    }
}

// Of seven entries only "ok_1" survives. Path separators, blanks and a length of 65 each rule a
// name out, and a theme falls with its id or its cover name. A group whose only picture is dropped
// leaves no empty item behind.
TEST(GalleryReplyTest, NamesThatMayNotBecomeFileNamesAreDroppedWithALogLine) {
    JsonData badTheme{{"featureId", "../theme"}, {"pics", JsonData::array()}};
    JsonData badCover{{"featureId", "th_2"}, {"listPicPath", "cdn/a b.jpg"}};
    JsonData puzzles = JsonData::array({
        GalleryPicture("../escape"),
        GalleryPicture("dir/name"),
        GalleryPicture(std::string(65, 'a')),
        GalleryPicture("ok_1"),
        JsonData{{"mixinData", {{"type", 2}, {"content", badTheme}}}},
        JsonData{{"mixinData", {{"type", 2}, {"content", badCover}}}},
        JsonData{{"mixinData", {{"type", 1}, {"content", JsonData::array({GalleryPicture("a/b")})}}}},
    });
    TestSupport::LogCapture log;
    JsonData reply = Page(puzzles);
    auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->itemList.size(), 1u);
    EXPECT_EQ(page->itemList[0]->pictures.at(0)->picName, "ok_1");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"../escape\" is dropped"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"../theme\" is dropped"));
    // The check runs on the name cut out of the path, so the log quotes "a b" and not "cdn/a
    // b.jpg".
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"a b\" is dropped"));
}

TEST(GalleryReplyTest, AnObjectWhereATextBelongsRejectsThePage) {
    JsonData picture = GalleryPicture("p_1");
    // An object in place of a text is not skipped like a bad name: it costs the whole page,
    // including the good "p_0" in front of it.
    picture["puzzleEnterType"] = JsonData::object();
    JsonData reply = Page(JsonData::array({GalleryPicture("p_0"), picture}));
    EXPECT_EQ(NetConfigDataJsonParser::ParseToGalleryItemList(&reply), nullptr);

    // Starts again from a good picture; the object set above would otherwise still reject the page
    // and hide the effect of the new change.
    picture = GalleryPicture("p_1");
    // A malformed asset is milder than a malformed text: the picture stays, and only this asset is
    // left without a usable URL.
    picture["puzzleRes"]["bin"] = JsonData::array({1});
    reply = Page(JsonData::array({picture}));
    auto page = NetConfigDataJsonParser::ParseToGalleryItemList(&reply);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->itemList.at(0)->pictures.at(0)->picJpicBin.IsUrlValid());
}

// Unlike the gallery's "puzzles", "picList" must be an array, so an empty object gives null here.
// A missing "isEnd" reads as false.
TEST(DailyReplyTest, PicListIsRequiredAndIsEndFollowsTheReply) {
    struct Case {
        const char* reply;
        bool list;
        bool isEnd;
        std::size_t count;
    };
    const Case cases[] = {
        {R"({"picList": [], "isEnd": true})", true, true, 0},
        {R"({"isEnd": true})", false, false, 0},
        {R"({"picList": {}, "isEnd": true})", false, false, 0},
        {R"({"picList": [{"picName": "d_1", "picClassIds": "9999",
              "picAssets": {"picJpicBin": {"url": "u", "md5": "m"}}}, {"picName": ""}, 3]})",
         true, false, 1},
    };
    for (const Case& c : cases) {
        JsonData reply = Json(c.reply);
        auto list = NetConfigDataJsonParser::ParseToDailyPicList(&reply);
        ASSERT_EQ(list != nullptr, c.list) << c.reply;
        if (list) {
            EXPECT_EQ(list->isEnd, c.isEnd) << c.reply;
            EXPECT_EQ(list->picList.size(), c.count) << c.reply;
            // The length counts the kept entries and not the sent ones: the last row sends three,
            // loses the empty name and the 3, and reports 1.
            EXPECT_EQ(list->picLength, static_cast<int>(c.count)) << c.reply;
        }
    }
    JsonData reply =
        Json(R"({"picList": [{"picName": "d_1", "picAssets": {"picJpicBin": {"url": "u", "md5": "m"}}}]})");
    auto list = NetConfigDataJsonParser::ParseToDailyPicList(&reply);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->picList[0]->picJpicBin.url, "u");
    EXPECT_FALSE(list->picList[0]->picClassIdList.has_value());
}

// A theme without an id is kept with an empty one, whereas a picture without a name is dropped;
// only the null entry disappears, so three entries give two themes. The text "false" is read by
// its meaning and not as a non-empty value.
TEST(ThemeReplyTest, ThemeListsAndSingleThemes) {
    JsonData listReply = Json(R"({"featureList": [
        {"featureId": "a", "unlockType": 1, "pics": [{"picName": "a_1"}, {"picName": "a_2"}]},
        {"titleKey": "no_id"},
        null], "isEnd": "false"})");
    auto list = NetConfigDataJsonParser::ParseToFeatureConfigList(&listReply);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEnd);
    ASSERT_EQ(list->featureLength, 2);
    EXPECT_EQ(list->featureList[0]->unlockType, FeatureUnlockType::None);
    EXPECT_EQ(list->featureList[0]->pics.size(), 2u);
    EXPECT_EQ(list->featureList[1]->featureId, "");
    EXPECT_EQ(list->featureList[1]->titleKey, "no_id");

    JsonData missing = Json(R"({"isEnd": true})");
    EXPECT_EQ(NetConfigDataJsonParser::ParseToFeatureConfigList(&missing), nullptr);

    JsonData single = Json(R"({"feature": {"featureId": "b", "unlockType": "2", "unlockNum": 45}})");
    auto target = NetConfigDataJsonParser::ParseToTargetFeatureConfig(&single);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->featureConfig->unlockType, FeatureUnlockType::Gem);
    EXPECT_EQ(target->featureConfig->unlockNum, 45);
    // A single theme needs an object under "feature", and an impossible day such as 31 February
    // rejects it just as it rejects a gallery page.
    for (const char* bad : {R"({})", R"({"feature": []})", R"({"feature": {"unlockDate": "20250231"}})"}) {
        JsonData reply = Json(bad);
        EXPECT_EQ(NetConfigDataJsonParser::ParseToTargetFeatureConfig(&reply), nullptr) << bad;
    }
}

TEST(PicListReplyTest, NeedsPicList) {
    JsonData empty = JsonData::object();
    EXPECT_EQ(NetConfigDataJsonParser::ParseToPicList(&empty), nullptr);
    // The entries use the gallery's picture keys directly under "picList"; the one with an empty
    // name is dropped, so the length is 1.
    JsonData reply{{"picList", JsonData::array({GalleryPicture("p_1"), JsonData{{"puzzleName", ""}}})}};
    auto list = NetConfigDataJsonParser::ParseToPicList(&reply);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->picLength, 1);
    EXPECT_EQ(list->picList[0]->picUnlockType, "1");
}

// Numbers and booleans are turned into their JSON text, so 3 becomes "3" and true becomes "true".
// A null value or an empty key is left out, while "utc" stays an ordinary entry here.
TEST(GroupConfigReplyTest, KeepsEveryKeyWithAValueAsText) {
    JsonData reply = Json(R"({"a": "x", "b": 3, "c": true, "d": null, "": "empty key", "utc": 17})");
    auto config = NetConfigDataJsonParser::ParseToGroupConfig(&reply);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->globalConfig,
              (std::map<std::string, std::string>{{"a", "x"}, {"b", "3"}, {"c", "true"}, {"utc", "17"}}));
    // An object without keys is a valid configuration that sets nothing, and must not be confused
    // with the null given for an array.
    JsonData empty = JsonData::object();
    ASSERT_NE(NetConfigDataJsonParser::ParseToGroupConfig(&empty), nullptr);
    JsonData array = JsonData::array();
    EXPECT_EQ(NetConfigDataJsonParser::ParseToGroupConfig(&array), nullptr);
}

}  // namespace
}  // namespace PelkoParade::QD
