/*
 * Pins down where the watermark lands on an exported picture and how it blends in, and that a
 * resize gives the asked size without touching its source. The placement test is plain arithmetic,
 * while the others run on WatermarkTest, whose base fixture supplies Solid for one-colour
 * pictures. Because the starting colour is known everywhere, a pixel that differs must come from
 * the code under test. The pixel tests destroy the textures they work on themselves.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "services/export/PaintWaterMarker.h"
#include "services/export/TextureResize.h"
#include "tests/services/ServicesFixture.h"

namespace {

using KestinGame::PaintWaterMarker;
using KestinGame::TextureResize;

class WatermarkTest : public ServicesTestSupport::ServicesFixture {};

TEST(PaintWaterMarkerTest, TheMarkSitsTenPixelsFromTheRightAndOneAboveTheBottom) {
    // The 100 x 50 mark comes out as 80 x 40 here: x runs from 1000 - 10 - 80 = 910 to 990, and y
    // from 1 to 41, counted upwards.
    const Engine::Rect rect = PaintWaterMarker::CalcMarkPosRect(1000, Engine::Vector2{100, 50});
    EXPECT_FLOAT_EQ(rect.XMin(), 910.0f);
    EXPECT_FLOAT_EQ(rect.XMax(), 990.0f);
    EXPECT_FLOAT_EQ(rect.YMin(), 1.0f);
    EXPECT_FLOAT_EQ(rect.YMax(), 41.0f);
}

TEST_F(WatermarkTest, TheStampChangesOnlyTheMarksRectangle) {
    PaintWaterMarker& marker = *PaintWaterMarker::Instance();
    ASSERT_NE(marker.GetWaterMark(), nullptr) << "the built-in watermark image";
    EXPECT_TRUE(marker.ShouldUseWaterMark());
    constexpr Engine::Color32 kBlue{20, 40, 200, 255};
    Engine::Texture2D* picture = Solid(400, 300, kBlue);
    const Engine::Rect mark = marker.CalcMarkPosRect(400, 300);
    marker.PaintOnTexture2D(picture);
    const Engine::Vector2 centre = mark.Center();
    // The mark is a dark translucent pill with white bars; its upper bar spans x 92..216 and y
    // 26..36 of its 240 x 84 drawing (from the top).
    auto at = [&](float x, float yFromTop) {
        // Scales a point of the drawing to the mark's rectangle and flips y, since the drawing
        // counts from the top and the texture from the bottom. The point (120, 42) is the middle
        // of both.
        return picture->GetPixel(static_cast<int>(mark.XMin() + mark.width * x / 240.0f),
                                 static_cast<int>(mark.YMax() - mark.height * yFromTop / 84.0f));
    };
    EXPECT_GT(at(150, 31).r, 200) << "a white bar of the mark";
    EXPECT_NE(at(120, 42), kBlue) << "the pill shades the picture";
    EXPECT_LT(at(120, 42).b, kBlue.b) << "alpha-blended, not replaced";
    // Blue must end between 60 and 200, which rules out both an untouched picture and an opaque
    // dark fill.
    EXPECT_GT(at(120, 42).b, 60);
    EXPECT_EQ(picture->GetPixel(100, 200), kBlue);
    // Three pixels outside the left and the top edge leave room for rounding of the rectangle.
    EXPECT_EQ(picture->GetPixel(static_cast<int>(mark.XMin()) - 3, static_cast<int>(centre.y)), kBlue);
    EXPECT_EQ(picture->GetPixel(static_cast<int>(centre.x), static_cast<int>(mark.YMax()) + 3), kBlue);
    EXPECT_EQ(picture->GetWidth(), 400);
    Engine::Object::DestroyImmediate(picture);
}

struct ResizeCase {
    int width;
    int height;
    int destWidth;
    int destHeight;
};

TEST_F(WatermarkTest, TheResizeGivesTheAskedSizeAndKeepsTheSource) {
    constexpr Engine::Color32 kGreen{30, 180, 90, 255};
    // The last case turns a 2:1 picture into a square, so the asked size wins over the source's
    // proportions.
    for (const ResizeCase& c : {ResizeCase{2048, 2048, 1536, 1536}, ResizeCase{2048, 2048, 1024, 1024},
                                ResizeCase{1000, 1000, 120, 120}, ResizeCase{800, 400, 100, 100}}) {
        Engine::Texture2D* source = Solid(c.width, c.height, kGreen);
        Engine::Texture2D* resized =
            TextureResize::RenderTextureToTexture2D_UseSizeMip(source, c.destWidth, c.destHeight);
        ASSERT_NE(resized, nullptr);
        EXPECT_EQ(resized->GetWidth(), c.destWidth);
        EXPECT_EQ(resized->GetHeight(), c.destHeight);
        const Engine::Color32 middle = resized->GetPixel(c.destWidth / 2, c.destHeight / 2);
        // Resampling may round a channel, so the middle may be off by 2.
        EXPECT_NEAR(middle.g, kGreen.g, 2) << c.width << " to " << c.destWidth;
        EXPECT_EQ(source->GetWidth(), c.width);
        EXPECT_EQ(source->GetPixel(0, 0), kGreen);
        Engine::Object::DestroyImmediate(source);
        Engine::Object::DestroyImmediate(resized);
    }
    EXPECT_EQ(TextureResize::RenderTextureToTexture2D_UseSizeMip(nullptr, 10, 10), nullptr);
}

}  // namespace
