/*
 * Writes small image files into a resource folder and loads them by path without extension, as
 * textures, sprites or atlases. The type asked for decides what comes back, so one image can serve
 * as several kinds of resource, and an atlas also needs a JSON file of rectangles beside its
 * image. Failures give null and a log entry, which LogCapture records for the checks. The last
 * test makes the same loads asynchronously, where requests finish only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/engine/render/ImageFiles.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

// Images as built-in resources: textures, whole-image sprites and atlases.
class ResourceLoaderTest : public RenderFixture {
protected:
    // Runs once for the suite, before any test writes or loads a resource.
    static void SetUpTestSuite() { RegisterRenderModule(); }

    TestSupport::ResourceFolder m_Folder;
};

// Two 4 x 4 rectangles side by side, which fill the 8 x 4 images written with it. Only "right"
// gives a pivot.
constexpr const char* kAtlasList =
    R"({"pixelsPerUnit": 20, "sprites": [{"name": "left", "x": 0, "y": 0, "w": 4, "h": 4},
        {"name": "right", "x": 4, "y": 0, "w": 4, "h": 4, "pivot": [0, 1]}]})";

// The images have different sizes and formats, and the PNG has one colour at the top and another
// at the bottom, so a swapped file or a flipped image would show.
TEST_F(ResourceLoaderTest, ImageFilesLoadAsTexturesAndWholeSprites) {
    m_Folder.Write("Art/Tile.png", PngFile(6, 3, kBlue, kRed));
    m_Folder.Write("Art/Photo.jpg", JpegFile(16, 8, kWhite));
    m_Folder.Write("Art/Upper.JPEG", JpegFile(8, 8, kWhite));

    Texture2D* texture = Resources::Load<Texture2D>("Art/Tile");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "Tile");
    EXPECT_EQ(texture->GetWidth(), 6);
    EXPECT_EQ(texture->GetHeight(), 3);
    EXPECT_EQ(texture->GetPixel(2, 0), kRed);  // the file's bottom row is pixel row 0
    EXPECT_EQ(texture->GetPixel(2, 2), kBlue);
    EXPECT_EQ(Resources::Load<Texture2D>("Art/Tile"), texture);  // cached

    // The path already loaded as a texture now gives a sprite that covers the whole image.
    Sprite* sprite = Resources::Load<Sprite>("Art/Tile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetName(), "Tile");
    EXPECT_EQ(sprite->GetRect().width, 6.0f);
    EXPECT_EQ(sprite->GetRect().height, 3.0f);
    EXPECT_EQ(sprite->GetPivot().x, 0.5f);
    EXPECT_EQ(sprite->GetPixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0), kRed);

    Texture2D* photo = Resources::Load<Texture2D>("Art/Photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetWidth(), 16);
    EXPECT_NE(Resources::Load<Sprite>("Art/Upper"), nullptr);  // the extension's case does not matter
    // Three images give three textures; the sprites loaded above from two of them add nothing to
    // the count.
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Art").size(), 3u);
}

TEST_F(ResourceLoaderTest, DamagedImageGivesNull) {
    // The file starts with the real PNG signature followed by plain text, so it looks like a PNG
    // at first and fails only when decoded.
    m_Folder.Write("Art/Broken.png", "\x89PNG\r\n\x1a\n not really");
    TestSupport::LogCapture log;
    EXPECT_EQ(Resources::Load<Texture2D>("Art/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Art/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Art/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not decode"));
}

TEST_F(ResourceLoaderTest, AtlasIsTheImageWithItsRectanglesFile) {
    m_Folder.Write("UI/Icons.png", PngFile(8, 4, kGreen, kGreen));
    m_Folder.Write("UI/Icons.atlas.json", kAtlasList);

    SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("UI/Icons");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->GetSpriteCount(), 2u);
    Sprite* right = atlas->GetSprite("right");
    ASSERT_NE(right, nullptr);
    // The values of "right" come from the list: x is 4, the pivot's y is 1 and the scale is the 20
    // pixels per unit stated for the whole atlas.
    EXPECT_EQ(right->GetRect().x, 4.0f);
    EXPECT_EQ(right->GetPivot().y, 1.0f);
    EXPECT_EQ(right->GetPixelsPerUnit(), 20.0f);
    // The sprites of an atlas share its one texture and differ only in their rectangles.
    EXPECT_EQ(right->GetTexture(), atlas->GetTexture());
    EXPECT_FALSE(atlas->GetTexture()->IsReadable()) << "an atlas lives on the GPU alone";
    EXPECT_FALSE(atlas->GetTexture()->GetUseMipMap());
    // The same image still loads as a plain texture, which code can read.
    Texture2D* plain = Resources::Load<Texture2D>("UI/Icons");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetPixel(0, 0), kGreen);
}

TEST_F(ResourceLoaderTest, AtlasWithoutOrWithBadRectanglesGivesNull) {
    m_Folder.Write("UI/Lonely.png", PngFile(8, 4, kGreen, kGreen));
    m_Folder.Write("UI/Wide.png", PngFile(8, 4, kGreen, kGreen));
    // The rectangle starts at 6 and is 4 wide, so it ends at 10, outside the image's 8 pixels.
    m_Folder.Write("UI/Wide.atlas.json", R"({"sprites": [{"name": "a", "x": 6, "y": 0, "w": 4, "h": 4}]})");
    TestSupport::LogCapture log;
    // A missing rectangles file is logged as a warning, a rectangle that does not fit as an error;
    // both give null.
    EXPECT_EQ(Resources::Load<SpriteAtlas>("UI/Lonely"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no rectangles file 'UI/Lonely.atlas.json'"));
    EXPECT_EQ(Resources::Load<SpriteAtlas>("UI/Wide"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside its texture"));
}

TEST_F(ResourceLoaderTest, AsynchronousLoadsFinishInALaterFrame) {
    m_Folder.Write("Art/Tile.png", PngFile(6, 3, kBlue, kRed));
    m_Folder.Write("Art/Icons.png", PngFile(8, 4, kGreen, kGreen));
    m_Folder.Write("Art/Icons.atlas.json", kAtlasList);
    m_Folder.Write("Art/Broken.png", "garbage");

    std::shared_ptr<ResourceRequest> sprite = Resources::LoadAsync<Sprite>("Art/Tile");
    std::shared_ptr<ResourceRequest> atlas = Resources::LoadAsync<SpriteAtlas>("Art/Icons");
    std::shared_ptr<ResourceRequest> broken = Resources::LoadAsync<Texture2D>("Art/Broken");
    // No frame has been stepped since the requests were made, so the sprite must not be done yet,
    // however fast the background work was.
    EXPECT_FALSE(sprite->IsDone());
    TestSupport::LogCapture log;
    // The limit of 600 frames keeps a request that does not finish from hanging the test; the
    // assertion after the loop then fails instead.
    for (int frame = 0; frame < 600 && !(sprite->IsDone() && atlas->IsDone() && broken->IsDone()); ++frame) {
        // Waiting for the pool before each frame lets background work finish first, so the number
        // of frames needed does not hang on the speed of the threads.
        ThreadPool::Shared().WaitIdle();
        Step();
    }
    ASSERT_TRUE(sprite->IsDone() && atlas->IsDone() && broken->IsDone());
    ASSERT_NE(sprite->GetAsset<Sprite>(), nullptr);
    EXPECT_EQ(sprite->GetAsset<Sprite>()->GetTexture()->GetPixel(0, 0), kRed);
    ASSERT_NE(atlas->GetAsset<SpriteAtlas>(), nullptr);
    EXPECT_EQ(atlas->GetAsset<SpriteAtlas>()->GetSpriteCount(), 2u);
    // A failed load still counts as done; the null asset is what tells it from a good one.
    EXPECT_EQ(broken->GetAsset(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not decode"));
    // A later load of the same path is served from the cache.
    EXPECT_EQ(Resources::Load<Sprite>("Art/Tile"), sprite->GetAsset<Sprite>());
}

}  // namespace
