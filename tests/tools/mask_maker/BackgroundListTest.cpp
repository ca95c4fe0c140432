/*
 * Checks which background lists the parser accepts, what settings it hands to the game and that
 * painting a texture is repeatable. The helpers build JSON text: List wraps entries in a list of
 * fixed size, kPlain is the plain colour that comes first, and Texture makes an entry whose
 * defaults are valid. A test can therefore spoil one value at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tools/mask_maker/BackgroundList.h"
#include "tools/mask_maker/BackgroundPainter.h"

namespace {

using MaskMaker::BackgroundList;

const std::string kPlain =
    R"({"index": 0, "pureColor": true, "ColorStr": "#E9E5DE", "innerBgColorStr": "#FFFFFF", "innerBgAlpha": 0.45, "SkinId": 0})";

// The opacity is written with six decimals, so 0.3 becomes 0.300000 and still parses back to the
// same number.
std::string Texture(int index, const std::string& name, const std::string& material = "paper",
                    const std::string& colour = "#E0D0C0", double alpha = 0.3) {
    return R"({"index": )" + std::to_string(index) + R"(, "pureColor": false, "TextureName": ")" + name +
           R"(", "ColorStr": ")" + colour + R"(", "innerBgColorStr": "#FFFFFF", "innerBgAlpha": )" +
           std::to_string(alpha) + R"(, "SkinId": 0, "material": ")" + material +
           R"(", "seed": 3, "tones": ["#F0E8D8", "#C0B0A0"]})";
}

std::string List(const std::string& entries) {
    return R"({"width": 64, "height": 96, "backgrounds": [)" + entries + "]}";
}

TEST(BackgroundListTest, TheGameGetsEachBackgroundsSettingsInIndexOrder) {
    std::optional<BackgroundList> list = BackgroundList::Parse(List(kPlain + "," + Texture(1, "Paper")));
    ASSERT_TRUE(list);
    ASSERT_NE(list->FindTexture("Paper"), nullptr);
    EXPECT_EQ(list->FindTexture("None"), nullptr);
    nlohmann::json configs = nlohmann::json::parse(list->ConfigListJson());
    ASSERT_EQ(configs.size(), 2u);
    // The material, seed and tones serve only the painting and are not passed on. The "ratio" of
    // 1.0 is added, as the entry does not give one.
    EXPECT_EQ(configs[1], nlohmann::json::parse(R"({"index": 1, "pureColor": false, "ColorStr": "#E0D0C0",
        "TextureName": "Paper", "ratio": 1.0, "innerBgColorStr": "#FFFFFF", "innerBgAlpha": 0.3, "SkinId": 0})"));
    // A plain colour still gets the key, with an empty name.
    EXPECT_EQ(configs[0]["TextureName"], "");
}

TEST(BackgroundListTest, ListsTheSelectorCouldNotUseAreRefused) {
    struct Case {
        const char* what;
        std::string entries;
    };
    // Apart from the empty list, each case changes one thing in an otherwise valid list, so a
    // refusal points to that rule. Index 2 straight after index 0 fails, for example, because
    // positions must run without gaps.
    for (const Case& bad : {
             Case{"empty", ""},
             Case{"the default is a texture", Texture(0, "Paper")},
             Case{"an index out of order", kPlain + "," + Texture(2, "Paper")},
             Case{"a name twice", kPlain + "," + Texture(1, "Paper") + "," + Texture(2, "Paper")},
             Case{"a name that is no file name", kPlain + "," + Texture(1, "../Paper")},
             Case{"an unknown material", kPlain + "," + Texture(1, "Paper", "velvet")},
             Case{"a colour that does not parse", kPlain + "," + Texture(1, "Paper", "paper", "beige")},
             Case{"an opacity above one", kPlain + "," + Texture(1, "Paper", "paper", "#E0D0C0", 1.5)},
         }) {
        EXPECT_FALSE(BackgroundList::Parse(List(bad.entries))) << bad.what;
    }
}

// Every material paints a full image of the asked size, the same for the same seed.
TEST(BackgroundListTest, EveryMaterialPaintsTheSameTextureForItsSeed) {
    for (const char* material : {"paper", "linen", "wood", "stone"}) {
        std::optional<BackgroundList> list =
            BackgroundList::Parse(List(kPlain + "," + Texture(1, "T", material)));
        ASSERT_TRUE(list) << material;
        // The entry belongs to the list, so the list has to outlive this reference.
        const BackgroundList::Entry& entry = *list->FindTexture("T");
        std::optional<Engine::DecodedImage> first = MaskMaker::BackgroundPainter::Paint(entry, 64, 96);
        std::optional<Engine::DecodedImage> again = MaskMaker::BackgroundPainter::Paint(entry, 64, 96);
        ASSERT_TRUE(first && again) << material;
        EXPECT_EQ(first->width, 64);
        // One pixel for each position: 64 * 96 = 6144.
        EXPECT_EQ(first->pixels.size(), 64u * 96u);
        EXPECT_TRUE(first->pixels == again->pixels) << material;
    }
    // An entry with nothing filled in gives no image, not a blank one.
    EXPECT_FALSE(MaskMaker::BackgroundPainter::Paint(BackgroundList::Entry{}, 64, 96));
}

}  // namespace
