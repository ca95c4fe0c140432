/*
 * Loads a fixed table of resource paths from the built resources and checks that each one yields
 * something usable. The entry's kind chooses the type asked for: a mask set must load as an atlas
 * with sprites, a text as an asset with bytes. Text contents are not parsed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "tests/tools/mask_maker/BuiltResources.h"

namespace MaskMakerTests {
namespace {

using namespace Engine;

enum class Kind { MaskSet, Text };

// The kind must match the resource behind the path, because it decides which type Load is called
// with.
struct PathCase {
    const char* path;
    Kind kind;
};

// Every built-in resource the mask and background tools make, by the path the game loads.
constexpr PathCase kPaths[] = {
    {"Vardune/EngineAsset/TileMaskArray_36", Kind::MaskSet},
    {"Vardune/EngineAsset/TileMaskArray_64", Kind::MaskSet},
    {"Vardune/EngineAsset/TileMaskArray_100", Kind::MaskSet},
    {"Vardune/EngineAsset/TileMaskArray_144", Kind::MaskSet},
    {"Vardune/EngineAsset/TileMaskArray_225", Kind::MaskSet},
    {"Vardune/EngineAsset/TileMaskArray_400", Kind::MaskSet},
    {"Vardune/EngineAsset/TileBoardSettings", Kind::Text},
    {"Vardune/EngineAsset/BgConfigList", Kind::Text},
    {"Vardune/Bgs/Paper", Kind::Text},
    {"Vardune/Bgs/Linen", Kind::Text},
    {"Vardune/Bgs/Wood", Kind::Text},
    {"Vardune/Bgs/Marble", Kind::Text},
    {"Vardune/Bgs/Walnut", Kind::Text},
};

TEST_F(BuiltResources, EveryPathTheToolsMakeLoads) {
    for (const PathCase& entry : kPaths) {
        if (entry.kind == Kind::MaskSet) {
            SpriteAtlas* atlas = Resources::Load<SpriteAtlas>(entry.path);
            EXPECT_NE(atlas, nullptr) << entry.path;
            // A missing atlas passes this line, so it is reported once, by the check above, and
            // never dereferenced.
            EXPECT_TRUE(atlas == nullptr || atlas->GetSpriteCount() > 0) << entry.path;
        } else {
            const TextAsset* text = Resources::Load<TextAsset>(entry.path);
            EXPECT_TRUE(text != nullptr && !text->GetBytes().empty()) << entry.path;
        }
    }
}

}  // namespace
}  // namespace MaskMakerTests
