/*
 * Exercises a broad set of game helpers: time and date arithmetic, text parsing, hashing, random
 * picks, enum parsing, screen ratios and layers. Most tests are tables or single calls on literal
 * values, and several check what an output argument holds after a failed parse. Dates are built
 * from local calendar fields, while timestamps are compared with the clock's epoch. The screen and
 * layer tests use the engine fixture, and the random test seeds the shared generator before
 * picking.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "framework/core/tools/GameUtil.h"
#include "tests/support/EngineFixture.h"

namespace KavoFramWork {
namespace {

using TimePoint = GameUtil::TimePoint;

// Dereferences the result without checking it, so the arguments must form a real local date and
// time.
TimePoint Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *LocalTime::Make({year, month, day, hour, minute, second, 0});
}

TEST(GameUtilTime, TimeTexts) {
    struct Case {
        int seconds;
        bool zeroHour;
        const char* expected;
    };
    // Hours appear from 3600 seconds on or when the flag asks for them, and negative input counts
    // as zero. Hours do not wrap at a day: 360061 seconds are 100 hours, 1 minute and 1 second.
    for (const Case& c : std::vector<Case>{{59, false, "00:59"},
                                           {3600, false, "01:00:00"},
                                           {59, true, "00:00:59"},
                                           {-5, false, "00:00"},
                                           {3599, false, "59:59"},
                                           {360000 + 61, false, "100:01:01"}}) {
        EXPECT_EQ(GameUtil::TimeSecondsToString(c.seconds, c.zeroHour), c.expected) << c.seconds;
    }
}

TEST(GameUtilTime, DayComparesIgnoreTheTimeOfDay) {
    EXPECT_EQ(GameUtil::CompareDay(Local(2021, 3, 7, 10), Local(2021, 3, 7, 23)), 0);
    // The sign is 1 when the second date is the later day, even if the two times are just an hour
    // apart.
    EXPECT_EQ(GameUtil::CompareDay(Local(2021, 3, 7, 23), Local(2021, 3, 8)), 1);
    EXPECT_EQ(GameUtil::CompareDay(Local(2021, 3, 8), Local(2021, 3, 7, 23)), -1);
    EXPECT_TRUE(GameUtil::IsSameDay(Local(2021, 3, 7, 23, 59), Local(2021, 3, 7, 0, 0)));
    EXPECT_FALSE(GameUtil::IsSameDay(Local(2021, 3, 7, 23, 59), Local(2021, 3, 8, 0, 0)));
    // The interval counts calendar dates and ignores argument order. From 27 February 23:00 to 8
    // March 01:00 is 8 days and 2 hours, yet 9 dates apart; one hour across New Year counts as 1.
    EXPECT_EQ(GameUtil::CalculateDayInterval(Local(2021, 3, 8, 1), Local(2021, 2, 27, 23)), 9);
    EXPECT_EQ(GameUtil::CalculateDayInterval(Local(2020, 12, 31, 23), Local(2021, 1, 1, 0)), 1);
}

TEST(GameUtilTime, TimestampsAreUnixSeconds) {
    // The 999 milliseconds are cut off, not rounded up to the next second.
    TimePoint epochPlus = TimePoint{} + std::chrono::milliseconds(1'615'075'200'999);
    EXPECT_EQ(GameUtil::GetTimestampFromDateTime(epochPlus), 1'615'075'200);
    EXPECT_EQ(GameUtil::GetDateTimeFromTimestamp(86400), TimePoint{} + std::chrono::hours(24));
    TimePoint parsed;
    EXPECT_TRUE(GameUtil::TryGetDateTimeFromTimestamp("-60", parsed));
    EXPECT_EQ(parsed, TimePoint{} - std::chrono::minutes(1));
    EXPECT_TRUE(GameUtil::TryGetDateTimeFromTimestamp(" +60 ", parsed));
    EXPECT_EQ(parsed, TimePoint{} + std::chrono::minutes(1));
    // The last text is too large for a 64-bit integer. A failure resets the output to the epoch,
    // which shows here because the previous parse left it one minute later.
    for (const char* bad : {"", "12a", "99999999999999999999"}) {
        EXPECT_FALSE(GameUtil::TryGetDateTimeFromTimestamp(bad, parsed)) << bad;
        EXPECT_EQ(parsed, TimePoint{});
    }
}

TEST(GameUtilTime, DateTextsParseOrGiveTheDefault) {
    TimePoint fallback = Local(2000, 1, 1);
    // A text without a time means midnight. Slashes and one-digit months are accepted as well as
    // dashes and padded ones.
    EXPECT_EQ(GameUtil::ParseToDateTime("2021-03-07", fallback), Local(2021, 3, 7));
    EXPECT_EQ(GameUtil::ParseToDateTime("2021/3/7 08:30:15", fallback), Local(2021, 3, 7, 8, 30, 15));
    // 30 February has a valid shape but is no real date; it gives the fallback instead of rolling
    // over into March.
    for (const char* bad : {"", "tomorrow", "2021-02-30"}) {
        EXPECT_EQ(GameUtil::ParseToDateTime(bad, fallback), fallback) << bad;
    }
}

TEST(GameUtilTexts, NumbersLevelsColoursAndSizes) {
    int stage = -1;
    int sub = -1;
    // The results fit groups of eight counted from 1 above 10000: offset 8 gives (8 - 1) / 8 + 1 =
    // 1 and 7 % 8 + 1 = 8, while offset 9 starts group 2 at 1.
    GameUtil::GetLevelNumberInfo(10008, stage, sub);
    EXPECT_EQ(std::pair(stage, sub), std::pair(1, 8));
    GameUtil::GetLevelNumberInfo(10009, stage, sub);
    EXPECT_EQ(std::pair(stage, sub), std::pair(2, 1));
    // Offset 0 belongs to no group and overwrites both outputs with 0.
    GameUtil::GetLevelNumberInfo(10000, stage, sub);
    EXPECT_EQ(std::pair(stage, sub), std::pair(0, 0));

    struct ColourCase {
        const char* text;
        Engine::Color expected;
    };
    // Channels run from 0 to 255 and are scaled to 0 to 1, with alpha 1 when it is left out. Empty
    // fields are skipped, so "255,,0,0" still has three channels. A channel that cannot be read
    // becomes 1, and fewer than three channels give white.
    for (const ColourCase& c : std::vector<ColourCase>{{"255,0,0", {1, 0, 0, 1}},
                                                       {"255, 0, 0", {1, 0, 0, 1}},
                                                       {"255,,0,0", {1, 0, 0, 1}},
                                                       {"255,0", {1, 1, 1, 1}},
                                                       {"0,0,x,0", {0, 0, 1, 0}},
                                                       {"", {1, 1, 1, 1}}}) {
        Engine::Color colour = GameUtil::StringToIntRGBAColor(c.text);
        EXPECT_FLOAT_EQ(colour.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(colour.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(colour.a, c.expected.a) << c.text;
    }
    // Digits alone count as a number, so leading zeros pass but a sign does not.
    EXPECT_TRUE(GameUtil::IsNumber("0123"));
    EXPECT_FALSE(GameUtil::IsNumber(""));
    EXPECT_FALSE(GameUtil::IsNumber("-1"));
    EXPECT_TRUE(GameUtil::IsEmail(" a.b@mail.example.com "));
    EXPECT_FALSE(GameUtil::IsEmail("a@b"));
    // The divisor is 1000: 1350 / 1024 would round to 1.3, not 1.4. A half goes to the even digit,
    // so 1.25 becomes 1.2 and 1.35 becomes 1.4.
    EXPECT_FLOAT_EQ(GameUtil::BytesCountToKB(1250, 1), 1.2f);
    EXPECT_FLOAT_EQ(GameUtil::BytesCountToKB(1350, 1), 1.4f);
    // C2 A0 is the UTF-8 form of the non-breaking space. The literal is split because a hex escape
    // takes as many digits as follow, and the letter b would become part of it.
    EXPECT_EQ(GameUtil::ReplaceBreakingSpaceToNonBreakingSpace("a b"),
              "a\xC2\xA0"
              "b");
}

TEST(GameUtilHashes, Md5Forms) {
    Bytes abc = ToBytes("abc");
    EXPECT_EQ(GameUtil::ComputeMD5FromBytes(abc, false), "900150983cd24fb0d6963f7d28e17f72");
    // The flag selects Base64 of the same 16 digest bytes instead of lowercase hex.
    EXPECT_EQ(GameUtil::ComputeMD5FromBytes(abc, true), "kAFQmDzST7DWlj99KOF/cg==");
    // Empty input yields no result, although MD5 itself defines a digest for it.
    EXPECT_FALSE(GameUtil::ComputeMD5FromBytes({}, false));
    EXPECT_FALSE(GameUtil::ComputeMD5FromBytes({}, true));
    EXPECT_TRUE(GameUtil::VerifyMD5("900150983cd24fb0d6963f7d28e17f72", &abc, false));
    // The comparison is case-sensitive, so an uppercase digest of the same bytes does not match.
    EXPECT_FALSE(GameUtil::VerifyMD5("900150983CD24FB0D6963F7D28E17F72", &abc, false));
    EXPECT_FALSE(GameUtil::VerifyMD5("", nullptr, false));
}

TEST(GameUtilRandom, PicksWithAndWithoutReplacement) {
    std::vector<int> list{1, 2, 3, 4};
    // Asking for 5 out of 4 elements fails even with both flags true.
    EXPECT_FALSE(GameUtil::RandomFromList(&list, 5, true, true));
    EXPECT_FALSE(GameUtil::RandomFromList(static_cast<std::vector<int>*>(nullptr), 1, true, false));

    Engine::Random::InitState(11);
    auto picks = GameUtil::RandomFromList(&list, 4, true, false);
    ASSERT_TRUE(picks);
    // Four picks out of four that sort back to the source prove that no element was picked twice.
    // This works because the source is already ascending.
    std::vector<int> sorted = *picks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
    EXPECT_EQ(list.size(), 4u);

    // With the third argument false, the picks are removed from the source, leaving 4 - 3 = 1
    // element.
    auto taken = GameUtil::RandomFromList(&list, 3, false, false);
    ASSERT_TRUE(taken);
    EXPECT_EQ(list.size(), 1u);
    const std::vector<int> array{5, 6};
    auto repeated = GameUtil::RandomFromList(&array, 2, true);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->size(), 2u);
}

enum class Side { Left = 0, Right = 1 };

}  // namespace

// The unnamed namespace is closed around this specialization because it must be declared in a
// namespace that encloses the primary template. It also has to come before the first use of the
// trait for Side.
template <>
struct EnumTraits<Side> {
    static std::vector<EnumEntry<Side>> Values() { return {{Side::Left, "Left"}, {Side::Right, "Right"}}; }
};

namespace {

TEST(GameUtilEnums, TryParse) {
    // Starts at Right so that the reset to Left, the zero value, is visible after a failed parse.
    // The overload without the flag is case-sensitive.
    Side side = Side::Right;
    EXPECT_TRUE(GameUtil::TryParseEnum("right", true, side));
    EXPECT_EQ(side, Side::Right);
    EXPECT_FALSE(GameUtil::TryParseEnum("right", side));
    EXPECT_EQ(side, Side::Left);
    EXPECT_FALSE(GameUtil::TryParseEnum("", side));
}

class GameUtilScreen : public TestSupport::EngineFixture {};

TEST_F(GameUtilScreen, RatiosTabletTestAndDeviceModels) {
    struct Case {
        int width, height;
        bool tablet;
        Engine::Vector2 ratio;
        GameUtil::CustomIosDevivceType model;
    };
    using Model = GameUtil::CustomIosDevivceType;
    // The tablet test depends on width / height: 1248 / 1920 is exactly 0.65 and passes, 1247 /
    // 1920 is just below and fails. Canvas ratios are relative to 1080 x 1920, and the pad ratio
    // to a width of 1536.
    for (const Case& c :
         std::vector<Case>{{1080, 1920, false, {1.0f, 1.0f}, Model::unkown},
                           {1536, 2048, true, {1536.0f / 1080, 2048.0f / 1920}, Model::unkown},
                           {1248, 1920, true, {1248.0f / 1080, 1.0f}, Model::unkown},
                           {1247, 1920, false, {1247.0f / 1080, 1.0f}, Model::unkown},
                           {1125, 2436, false, {1125.0f / 1080, 2436.0f / 1920}, Model::iphone11pro}}) {
        // The helpers take no size argument, so the window must be resized before they are called.
        GetPlatform().SetWindowSize(c.width, c.height);
        EXPECT_EQ(GameUtil::IsIPad(), c.tablet) << c.width;
        EXPECT_FLOAT_EQ(GameUtil::GetCanvasRatio().x, c.ratio.x);
        EXPECT_FLOAT_EQ(GameUtil::GetCanvasRatio().y, c.ratio.y);
        EXPECT_FLOAT_EQ(GameUtil::GetPadCanvasRatio().x, c.width / 1536.0f);
        EXPECT_EQ(GameUtil::GetCustomIosDevivceType(), c.model);
    }
}

TEST_F(GameUtilScreen, LayersReachEveryDescendant) {
    auto* root = Engine::SceneObject::Create("root");
    auto* child = Engine::SceneObject::Create("child", root);
    auto* grandChild = Engine::SceneObject::Create("grand", child);
    // Checking the grandchild shows that the walk goes deeper than the direct children.
    GameUtil::SetLayerDeep(root, 5);
    EXPECT_EQ(grandChild->GetLayer(), 5);
    EXPECT_EQ(child->GetLayer(), 5);
    GameUtil::SetLayerDeep(nullptr, 3);
}

}  // namespace
}  // namespace KavoFramWork
