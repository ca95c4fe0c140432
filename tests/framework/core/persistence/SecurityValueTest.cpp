/*
 * Checks two small value types. SInt has to convert back to the int it was given while holding a
 * different number inside. MultipleInt is a set of the numbers 0 to 63 that can be built from a
 * bit mask or a list, and the tests compare both views, the refusal of bad lists and the trip
 * through JSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "framework/core/crypto/SInt.h"
#include "framework/core/persistence/MultipleInt.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;

TEST(SIntTest, KeepsTheIntScrambled) {
    for (int value : {0, 1, -1, 0x5A3C, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SInt scrambled = value;
        EXPECT_EQ(static_cast<int>(scrambled), value);
        EXPECT_NE(scrambled.Scrambled(), value);
    }
}

TEST(MultipleIntTest, MaskAndListViews) {
    // 5 is binary 101, so bits 0 and 2 are set.
    MultipleInt fromMask(std::uint64_t{5});
    EXPECT_EQ(fromMask.GetMultipleArray(), (std::vector<int>{0, 2}));
    EXPECT_EQ(fromMask.ToString(), "0,2");

    // The text keeps the order of the list, while the mask, 8 + 32 = 40, has none.
    MultipleInt fromList(std::vector<int>{5, 3});
    EXPECT_EQ(fromList.GetMultipleIntValue(), (1u << 3) | (1u << 5));
    EXPECT_EQ(fromList.ToString(), "5,3");
    EXPECT_EQ(MultipleInt(std::vector<int>{3, 5}), fromList);  // masks compared, not order
}

TEST(MultipleIntTest, InvalidListsGiveTheEmptySet) {
    // Too large, negative and duplicate. One bad entry rejects the whole list, so the valid 7 is
    // lost too.
    for (const std::vector<int>& bad :
         {std::vector<int>{64}, std::vector<int>{-1}, std::vector<int>{2, 7, 2}}) {
        TestSupport::LogCapture log;
        MultipleInt value(bad);
        EXPECT_EQ(value.GetMultipleIntValue(), 0u);
        EXPECT_TRUE(value.GetMultipleArray().empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "List error, please check!"));
    }
}

TEST(MultipleIntTest, AddRemoveContains) {
    MultipleInt value(std::uint64_t{0});
    EXPECT_TRUE(value.AddTarget(7));
    EXPECT_FALSE(value.AddTarget(7));
    EXPECT_TRUE(value.Contains(7));
    // 71 mod 64 is 7, the bit added above.
    EXPECT_TRUE(value.Contains(71));  // bit i mod 64
    EXPECT_TRUE(value.RemoveTarget(7));
    EXPECT_FALSE(value.Contains(7));
    EXPECT_FALSE(value.RemoveTarget(40));  // mask below the bit
}

TEST(MultipleIntTest, MaskSetterOnlyFillsADefaultValue) {
    MultipleInt built(std::uint64_t{6});
    built.SetMultipleIntValue(1);
    EXPECT_EQ(built.GetMultipleIntValue(), 6u);

    MultipleInt read = nlohmann::json::parse(R"({"MultipleIntValue": 10})").get<MultipleInt>();
    EXPECT_EQ(read.ToString(), "1,3");
    EXPECT_EQ(nlohmann::json(read).dump(), R"({"MultipleIntValue":10})");
    // With all 64 bits set, the mask must pass through JSON as a full unsigned 64-bit number.
    std::uint64_t all = MultipleInt::kMaxSrcValue;
    EXPECT_EQ(nlohmann::json(MultipleInt(all)).get<MultipleInt>().GetMultipleArray().size(), 64u);
}

}  // namespace
