/*
 * Checks the picture kinds, the theme record and the DateTime they share, first as filled from a
 * parsed reply and then as written to JSON and read back. The kinds take the same reply but answer
 * differently about type, unlocking and locality. The stored form is compared as exact text,
 * because saved data must stay readable. Bad stored fields fall back one by one instead of costing
 * the whole record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/picture/BuiltinPicture.h"
#include "data/picture/DailyPicture.h"
#include "data/picture/DateTime.h"
#include "data/picture/FeaturePicture.h"
#include "data/picture/NetFeatureConfig.h"
#include "data/picture/NormalPicture.h"
#include "framework/core/persistence/JsonHelper.h"

namespace DataTests {
namespace {

using namespace PelkoParade::QD;
using KavoFramWork::JsonData;
using KavoFramWork::JsonHelper;

// Without a second argument the class ids are absent, which is not the same as an empty list; the
// tests below rely on that difference.
TempData_GalleryPicture Reply(const std::string& unlockType, std::optional<std::vector<int>> classIds = {}) {
    TempData_GalleryPicture reply;
    reply.picName = "sunset_01";
    reply.picUnlockType = unlockType;
    reply.picUnlockDate = *DateTime::Make(2024, 3, 7);
    reply.picClassIdList = std::move(classIds);
    return reply;
}

// The comparison is on the text and not on its number, so "01" does not unlock by video although
// it would read as 1.
TEST(PictureModelTest, OnlyTheText1UnlocksByVideo) {
    for (std::string text : {"1", "0", "2", "", "01"}) {
        NormalPicture picture;
        picture.Copy(Reply(text));
        EXPECT_EQ(picture.GetPicUnlockType(), text == "1" ? PicUnlockType::Video : PicUnlockType::None)
            << text;
    }
}

// All four kinds get the same reply, so each difference comes from the kind. A built-in picture
// reports the Gallery type and is told apart only by being local, and a daily one ignores the
// unlock text "1".
TEST(PictureModelTest, EachKindAnswersItsTypeUnlockAndLocality) {
    TempData_GalleryPicture reply = Reply("1", std::vector<int>{3, 7});
    NormalPicture gallery;
    gallery.Copy(reply);
    FeaturePicture theme;
    theme.Copy(reply);
    BuiltinPicture builtin;
    builtin.Copy(reply);
    DailyPicture daily(reply);

    EXPECT_EQ(gallery.GetPicNameID(), "sunset_01");
    EXPECT_EQ(gallery.GetUnlockDate(), *DateTime::Make(2024, 3, 7));
    ASSERT_NE(gallery.GetClassIdList(), nullptr);
    EXPECT_EQ(*gallery.GetClassIdList(), (std::vector<int>{3, 7}));

    EXPECT_EQ(gallery.GetPicDataType(), PicDataType::Gallery);
    EXPECT_EQ(theme.GetPicDataType(), PicDataType::Feature);
    EXPECT_EQ(builtin.GetPicDataType(), PicDataType::Gallery);
    EXPECT_EQ(daily.GetPicDataType(), PicDataType::Daily);

    EXPECT_EQ(theme.GetPicUnlockType(), PicUnlockType::Video);
    EXPECT_EQ(daily.GetPicUnlockType(), PicUnlockType::None);

    EXPECT_FALSE(gallery.GetIsLocal());
    EXPECT_FALSE(theme.GetIsLocal());
    EXPECT_FALSE(daily.GetIsLocal());
    EXPECT_TRUE(builtin.GetIsLocal());

    NormalPicture noClasses;
    noClasses.Copy(Reply("0"));
    // Absent class ids are answered with a null pointer and not an empty list, so callers must
    // check before they dereference.
    EXPECT_EQ(noClasses.GetClassIdList(), nullptr);
}

TEST(PictureModelTest, StoredFormKeepsTheKindAndTheInvariantDate) {
    FeaturePicture theme;
    theme.Copy(Reply("1", std::vector<int>{10}));
    NormalPicture plain;
    plain.SetPicName("plain");
    // The vector holds NormalPicture values, so only that part of the theme picture is copied in.
    // The kind therefore has to be stored as data, or the entry would come back as a gallery
    // picture.
    std::vector<NormalPicture> list{theme, plain};

    std::string text = JsonHelper::ToJson(list);
    // Fixes key names, key order and enum numbers at once. Dates are written month first, an unset
    // date as the first day of year 1, and absent class ids as null instead of an empty array.
    EXPECT_EQ(
        text,
        R"([{"picName":"sunset_01","picDataType":3,"unlockDate":"03/07/2024 00:00:00","classIdList":[10],)"
        R"("unlockType":1},{"picName":"plain","picDataType":0,"unlockDate":"01/01/0001 00:00:00",)"
        R"("classIdList":null,"unlockType":0}])");
    auto read = JsonHelper::ToObject<std::vector<NormalPicture>>(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].GetPicDataType(), PicDataType::Feature);
    EXPECT_EQ((*read)[0].GetPicUnlockType(), PicUnlockType::Video);
    EXPECT_EQ((*read)[0].GetUnlockDate(), *DateTime::Make(2024, 3, 7));
    EXPECT_EQ((*read)[1].GetClassIdList(), nullptr);
}

// Each bad field falls back alone. The date is in the wrong form and becomes the default, and 1e30
// fits no int, which costs the whole id list including its valid 1. Name and unlock type are still
// read.
TEST(PictureModelTest, ABadStoredDateOrNumberCostsThatFieldOnly) {
    auto read = JsonHelper::ToObject<NormalPicture>(
        R"({"picName":"p","unlockDate":"2024-03-07","classIdList":[1,1e30],"unlockType":1})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPicNameID(), "p");
    EXPECT_EQ(read->GetUnlockDate(), DateTime());
    EXPECT_EQ(read->GetClassIdList(), nullptr);
    EXPECT_EQ(read->GetPicUnlockType(), PicUnlockType::Video);
}

TEST(PictureModelTest, DateTimeTexts) {
    EXPECT_EQ(DateTime().ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Make(2025, 3, 7, 21, 5, 9)->ToText(), "03/07/2025 21:05:09");
    EXPECT_EQ(DateTime::Parse("03/07/2025 21:05:09"), DateTime::Make(2025, 3, 7, 21, 5, 9));
    EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime());
    // The form has fixed widths and separators: a one-digit month, a "T" in the middle or a sign
    // in place of a digit fails, as do hour 24 and a day that does not exist.
    for (std::string bad : {"02/30/2024 00:00:00", "3/7/2025 21:05:09", "03/07/2025 24:00:00",
                            "03/07/2025T21:05:09", "2025-03-07 21:05:09", "", "+3/07/2025 21:05:09"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_FALSE(DateTime::Make(2023, 2, 29));
    // Counts calendar days and not spans of 24 hours: from 23:00 on 31 December to midnight is one
    // hour, but the answer is 1.
    EXPECT_EQ(DateTime::Make(2023, 12, 31, 23)->DaysUntil(*DateTime::Make(2024, 1, 1)), 1);
    EXPECT_EQ(DateTime::Make(2024, 3, 1)->AddDays(-1), DateTime::Make(2024, 2, 29));
    // The default date lies at the very start of the calendar and is mapped to the lowest time
    // point the clock type can hold.
    EXPECT_EQ(DateTime().ToTimePoint(), DateTime::TimePoint::min());
    DateTime::TimePoint instant = DateTime::Make(2024, 5, 9, 8, 30)->ToTimePoint();
    EXPECT_EQ(DateTime::FromTimePoint(instant), DateTime::Make(2024, 5, 9, 8, 30));
}

TEST(PictureModelTest, ThemeRecordStoresItsFieldsUnderTheirNames) {
    NetFeatureConfig theme;
    theme.featureId = "t1";
    theme.unlockDate = *DateTime::Make(2024, 1, 2);
    theme.picList = {"a", "b"};
    theme.unlockType = FeatureUnlockType::Gem;
    theme.unlockNum = 30;
    JsonData json = JsonData::parse(JsonHelper::ToJson(theme));
    EXPECT_EQ(json["unlockDate"], "01/02/2024 00:00:00");
    // Gem is stored as 1 although a server reply sends 2 for it; changing the enum's values would
    // change the meaning of records already saved.
    EXPECT_EQ(json["unlockType"], 1);
    EXPECT_EQ(theme.FeatureLength(), 2);
    auto read = JsonHelper::ToObject<NetFeatureConfig>(JsonHelper::ToJson(theme));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->picList, theme.picList);
    EXPECT_EQ(read->unlockNum, 30);
}

}  // namespace
}  // namespace DataTests
