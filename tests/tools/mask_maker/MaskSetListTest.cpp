/*
 * Builds small JSON mask-set lists as text and checks what MaskSetList::Parse accepts and what it
 * hands back. List wraps the shared settings around the entries that Set writes, so a case varies
 * only the cell size, side or inner size it is about. One test follows an accepted list through
 * Find and BoardSettingsJson; the other feeds in lists that must yield no value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tools/mask_maker/MaskSetList.h"

namespace {

using MaskMaker::MaskSetList;

std::string List(int tileTextureSize, const std::string& sets) {
    return R"({"tileTextureSize": )" + std::to_string(tileTextureSize) +
           R"(, "renderSize": [10, 10], "biggestScaleRatio": 2, "sets": [)" + sets + "]}";
}

// The seed stays fixed, and the inner size key is derived from the name, so set A reports its
// inner size under "inner_A".
std::string Set(const std::string& name, int side, int innerSize) {
    return R"({"name": ")" + name + R"(", "side": )" + std::to_string(side) +
           R"(, "seed": 1, "innerSize": )" + std::to_string(innerSize) + R"(, "innerSizeKey": "inner_)" +
           name + R"("})";
}

TEST(MaskSetListTest, TheBoardSettingsNameEverySetsInnerSize) {
    std::optional<MaskSetList> list =
        MaskSetList::Parse(List(192, Set("A", 6, 116) + "," + Set("B", 20, 100)));
    ASSERT_TRUE(list);
    ASSERT_NE(list->Find("B"), nullptr);
    EXPECT_EQ(list->Find("B")->side, 20);
    EXPECT_EQ(list->Find("C"), nullptr);
    nlohmann::json settings = nlohmann::json::parse(list->BoardSettingsJson());
    EXPECT_EQ(settings["tileTextureSize"], 192);
    EXPECT_EQ(settings["inner_A"], 116);
    EXPECT_EQ(settings["inner_B"], 100);
    EXPECT_EQ(settings["renderSize"], nlohmann::json::parse("[10.0, 10.0]"));
    EXPECT_EQ(settings["biggestScaleRatio"], 2.0);
}

TEST(MaskSetListTest, ListsWhoseMasksWouldNotFitTheirCellsAreRefused) {
    struct Case {
        const char* what;
        std::string text;
    };
    // With a 192 cell, inner size 116 leaves 76 pixels, a tab of 38 on each side. Inner size 115
    // leaves 77, which does not halve, and 130 leaves tabs of 31. A side of 22 needs 22 * 192 =
    // 4224 pixels, while the accepted side of 20 needs 3840.
    for (const Case& bad : {
             Case{"not json", "{"},
             Case{"no sets", List(192, "")},
             Case{"a field missing", List(192, R"({"name": "A", "side": 6})")},
             Case{"knobs reach the next cell", List(192, Set("A", 6, 130))},
             Case{"odd tab", List(192, Set("A", 6, 115))},
             Case{"inner larger than the cell", List(192, Set("A", 6, 200))},
             Case{"atlas above the image limit", List(192, Set("A", 22, 116))},
             Case{"a name twice", List(192, Set("A", 6, 116) + "," + Set("A", 8, 116))},
         }) {
        EXPECT_FALSE(MaskSetList::Parse(bad.text)) << bad.what;
    }
}

}  // namespace
