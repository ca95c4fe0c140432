/*
 * Checks the assets behind sprites: cutting an atlas from a PNG and a JSON list, how long its
 * parts live, copying materials, and the order of sorting layers. An atlas, its sprites and its
 * texture live and die together: destroying the atlas ends the texture, and holding one part keeps
 * the rest. Several checks count the assets in the store, so textures made along the way matter to
 * the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/ObjectWatch.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

class SpriteAtlasTest : public RenderFixture {
protected:
    // Encodes a fresh 64 x 32 texture at each call. That source texture stays in the asset store
    // until something frees it, which the counting tests have to allow for.
    std::vector<std::uint8_t> Image() { return Solid(64, 32, kRed)->EncodeToPNG(); }
};

TEST_F(SpriteAtlasTest, CutsSpritesInListOrder) {
    // The list is out of alphabetical order, so the sprites must come back as listed and not
    // sorted by name. Sprite "a" leaves out pivot and border, which are optional.
    const char* json = R"({"pixelsPerUnit": 50, "sprites": [
        {"name": "b", "x": 32, "y": 0, "w": 32, "h": 16, "pivot": [0, 1], "border": [1, 2, 3, 4]},
        {"name": "a", "x": 0, "y": 16, "w": 16, "h": 16}]})";
    SpriteAtlas* atlas = SpriteAtlas::Load(Image(), json, "masks");
    ASSERT_NE(atlas, nullptr);
    std::vector<Sprite*> sprites = atlas->GetSprites();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->GetName(), "b");
    EXPECT_EQ(sprites[0]->GetPivot(), (Vector2{0, 1}));
    EXPECT_EQ(sprites[0]->GetBorder(), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(sprites[0]->GetPixelsPerUnit(), 50.0f);
    // Pixels divided by pixels per unit: 32 / 50 = 0.64 and 16 / 50 = 0.32.
    EXPECT_EQ(sprites[0]->GetWorldSize(), (Vector2{0.64f, 0.32f}));
    SpriteUVCorners corners = sprites[0]->GetUVCorners();
    // u runs from 32 / 64 = 0.5 to 1 and v from 0 to 16 / 32 = 0.5. An entry with y = 0 gets v = 0
    // at its bottom, so the list's y counts from the bottom of the image.
    EXPECT_EQ(corners.bottomLeft, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(corners.topLeft, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(corners.topRight, (Vector2{1.0f, 0.5f}));
    EXPECT_EQ(corners.bottomRight, (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(atlas->GetSprite("a")->GetTexture(), atlas->GetTexture());
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);

    // The reference reads as null once its object is destroyed, which shows that the atlas takes
    // its texture along.
    Ref<Texture2D> texture(atlas->GetTexture());
    Object::DestroyImmediate(atlas);
    EXPECT_EQ(texture, nullptr);
}

// A sprite or the texture still drawn keeps its atlas through an unload of unused assets, so that
// the next load of the atlas finds it instead of decoding a second copy; unheld, all three go.
TEST_F(SpriteAtlasTest, HeldSpriteOrTextureKeepsAtlasThroughUnload) {
    const char* json = R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 16, "h": 16},
        {"name": "b", "x": 16, "y": 0, "w": 16, "h": 16}]})";
    AssetStore& store = GetRuntime().GetService<AssetStore>();
    // Encoded once, before the loop, so that the source texture is gone after the first FreeUnused
    // and does not add to the counts below.
    const std::vector<std::uint8_t> image = Image();
    for (bool holdSprite : {true, false}) {
        // Starts each round without leftovers, so that 0 and 4 count this atlas alone.
        store.FreeUnused();
        SpriteAtlas* atlas = SpriteAtlas::Load(image, json, "ui");
        ASSERT_NE(atlas, nullptr);
        // Only observes: the atlas still has to be freed while the watch exists.
        ObjectWatch alive(*atlas);
        {
            // One of the two references is set in each round, the sprite first and the texture
            // second. Both end with this block, which leaves the atlas unheld.
            Ref<Sprite> sprite = holdSprite ? atlas->GetSprite("b") : nullptr;
            Ref<Texture2D> texture = holdSprite ? nullptr : atlas->GetTexture();
            EXPECT_EQ(store.FreeUnused(), 0u) << holdSprite;
            EXPECT_TRUE(alive.IsAlive()) << holdSprite;
        }
        EXPECT_EQ(store.FreeUnused(), 4u) << holdSprite;  // the atlas, its two sprites, its texture
        EXPECT_FALSE(alive.IsAlive()) << holdSprite;
    }
}

TEST_F(SpriteAtlasTest, RefusesBadListsWhole) {
    TestSupport::LogCapture log;
    // In turn: no JSON, no "sprites" key, an entry without "h", a rectangle that ends at 60 + 16 =
    // 76 in an image 64 wide, and a pivot with one number instead of two.
    const char* bad[] = {
        "not json",
        R"({"frames": []})",
        R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 16}]})",
        R"({"sprites": [{"name": "a", "x": 60, "y": 0, "w": 16, "h": 16}]})",
        R"({"sprites": [{"name": "a", "x": 0, "y": 0, "w": 16, "h": 16, "pivot": [1]}]})",
    };
    std::size_t assets = GetRuntime().GetService<AssetStore>().GetCount();
    for (const char* json : bad) {
        EXPECT_EQ(SpriteAtlas::Load(Image(), json), nullptr) << json;
    }
    // Here the list parses but the bytes are no image. No source texture is made for this call, so
    // it adds nothing to the count below.
    EXPECT_EQ(SpriteAtlas::Load(std::vector<std::uint8_t>{1, 2, 3}, R"({"sprites": []})"), nullptr);
    EXPECT_EQ(GetRuntime().GetService<AssetStore>().GetCount(), assets + 5);  // only the PNGs' sources
}

TEST_F(SpriteAtlasTest, MaterialCopiesAndShaderNames) {
    // Names _ColorTex as the main texture, which is how GetMainTexture below finds the picture set
    // under that name.
    Shader::Register("Game/Tile", ShaderDesc{"_ColorTex", {}});
    Material* original = Material::Create("Game/Tile", "TileMat_UI");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->GetShader().GetName(), "Game/Tile");
    Texture2D* picture = Solid(4, 4, kRed);
    original->SetTexture("_ColorTex", picture);
    original->SetFloat("_Amount", 0.25f);
    original->EnableKeyword("USE_CORNER_MASK");
    Material* copy = Material::Instantiate(*original);
    EXPECT_EQ(copy->GetName(), "TileMat_UI");
    EXPECT_EQ(copy->GetMainTexture(), picture);
    EXPECT_EQ(copy->GetFloat("_Amount"), 0.25f);
    EXPECT_TRUE(copy->IsKeywordEnabled("USE_CORNER_MASK"));
    // Clearing the copy's texture must leave the original's in place: the two share no property
    // values.
    copy->SetTexture("_ColorTex", nullptr);
    EXPECT_EQ(original->GetMainTexture(), picture);
    EXPECT_FALSE(copy->HasProperty("_Missing"));

    TestSupport::LogCapture log;
    EXPECT_EQ(Material::Create("No/Such/Shader"), nullptr);
}

// Layers are added in front of those there (the game adds its own at start), once each.
TEST_F(SpriteAtlasTest, SortingLayersOrderAndGrow) {
    EXPECT_EQ(SortingLayer::GetNames().front(), "Default");
    // Add returns the layer's value, and a greater value is further in front. The values are
    // compared with each other, as layers added elsewhere may lie between.
    int back = SortingLayer::Add("TestBack");
    int front = SortingLayer::Add("TestFront");
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"), back);
    EXPECT_LT(back, front);
    // An unknown name falls back to the Default layer's value.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Unknown"), SortingLayer::GetLayerValueFromName("Default"));
    EXPECT_EQ(SortingLayer::Add("TestBack"), back);
    EXPECT_TRUE(SortingLayer::Exists("TestFront"));
}

}  // namespace
