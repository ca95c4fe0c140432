/*
 * Runs TextureHelper's copy, cut, read-back, blend and decode functions on generated textures and
 * compares single pixels with the colours expected there. Textures with four differently coloured
 * quarters reveal a flip, a shift or a wrong crop, while single-colour ones suit checks of
 * blending and alpha. Pixel (0, 0) is the bottom-left corner, and rectangles are given as
 * fractions of the texture measured from that corner. Results that pass through scaling, blending
 * or JPEG are compared with a tolerance, direct ones mostly exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/TextureHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Color32;

class TextureHelperTest : public TestSupport::EngineFixture {
protected:
    // A texture whose four quarters have their own colour (bottom-left, bottom-right, top-left,
    // top-right).
    static Engine::Texture2D* Quarters(int width, int height) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Integer halves: with an odd width the extra column goes to the right, so a width
                // of 5 gives columns 0 and 1 to the left and 2 to 4 to the right.
                bool right = x >= width / 2;
                bool top = y >= height / 2;
                texture->SetPixel(
                    x, y, top ? (right ? kTopRight : kTopLeft) : (right ? kBottomRight : kBottomLeft));
            }
        }
        texture->Apply();
        return texture;
    }
    static Engine::Texture2D* Solid(int width, int height, Color32 color) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
        std::fill(texture->GetRawPixels().begin(), texture->GetRawPixels().end(), color);
        texture->Apply();
        return texture;
    }
    // The largest difference in a single channel, alpha included. The bytes are widened to int
    // before the subtraction, so 10 - 20 is -10 and counts as 10 instead of wrapping round.
    static int Difference(Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    static bool Near(Color32 a, Color32 b, int tolerance = 2) { return Difference(a, b) <= tolerance; }

    // Each two of these colours differ by 255 in at least one channel, so no tolerance used here
    // can take one quarter for another.
    static constexpr Color32 kBottomLeft{255, 0, 0, 255};
    static constexpr Color32 kBottomRight{0, 255, 0, 255};
    static constexpr Color32 kTopLeft{0, 0, 255, 255};
    static constexpr Color32 kTopRight{255, 255, 0, 255};
};

// The picture of a first load, 2048 x 2048 with mipmaps as decoded pictures have them, scaled to
// 800 x 800: the whole picture, close to a filtered CPU resize at every pixel.
TEST_F(TextureHelperTest, ACopyOf2048To800IsTheWholePictureCloseToAReferenceResize) {
    constexpr int kSide = 2048;
    Engine::Texture2D* picture = Engine::Texture2D::Create(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Stays within 0 to 255, so the rounded value fits a byte. The stripes run diagonally
            // and repeat every 512 pixels across and every 256 up, which gives the comparison some
            // detail besides the smooth ramps.
            double wave = 127.5 + 127.5 * std::sin(2.0 * 3.14159265 * (x + 2 * y) / 512.0);
            picture->SetPixel(x, y,
                              Color32{static_cast<std::uint8_t>(x * 255 / (kSide - 1)),
                                      static_cast<std::uint8_t>(y * 255 / (kSide - 1)),
                                      static_cast<std::uint8_t>(std::lround(wave)), 255});
        }
    }
    picture->SetUseMipMap(true);
    picture->Apply();
    Engine::Texture2D* reference = Engine::Texture2D::Create(kSide, kSide);
    // The same pixels go through Texture2D's own Resize, a route that does not use GPUCopy, so the
    // two results can be held against each other.
    ASSERT_TRUE(reference->SetPixels32(picture->GetPixels32()));
    reference->Resize(800, 800);

    Engine::Texture2D* copy = Engine::Texture2D::Create(800, 800);
    TextureHelper::GPUCopy(picture, copy);

    // Red and green run from 0 to 255 across and up: the corners show the whole picture.
    auto redGreen = [&](int x, int y) {
        return std::pair<int, int>{copy->GetPixel(x, y).r, copy->GetPixel(x, y).g};
    };
    // One target pixel covers 2.56 source pixels, so a corner is near the end of the ramp but need
    // not equal it. The limits allow about 2 for each channel: 4 is 2 + 2, and 506 is 253 + 253.
    EXPECT_LE(redGreen(0, 0).first + redGreen(0, 0).second, 4);
    EXPECT_GE(redGreen(799, 799).first + redGreen(799, 799).second, 506);
    EXPECT_LE(redGreen(0, 799).first, 2);
    EXPECT_GE(redGreen(0, 799).second, 253);
    int worst = 0;
    long long total = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 800; ++x) {
            int difference = Difference(copy->GetPixel(x, y), reference->GetPixel(x, y));
            worst = std::max(worst, difference);
            total += difference;
        }
    }
    // The worst pixel exposes a local error, such as a bad edge, that the mean over 640000 pixels
    // would hide; the mean exposes a small error spread over the whole picture.
    EXPECT_LE(worst, 4);
    EXPECT_LE(static_cast<double>(total) / (800.0 * 800.0), 1.0);
}

TEST_F(TextureHelperTest, ACopyWithAMissingTextureDoesNothingAndTheActiveTargetIsRestored) {
    Engine::RenderTexture* active = Engine::RenderTexture::Create(4, 4);
    // A target of the test's own is made active, so that a copy which left its own target or none
    // active would be noticed.
    Engine::RenderTexture::SetActive(active);
    Engine::Texture2D* dest = Solid(4, 4, kTopLeft);
    TextureHelper::GPUCopy(nullptr, dest);
    TextureHelper::GPUCopy(dest, nullptr);
    EXPECT_EQ(dest->GetPixel(1, 1), kTopLeft);
    // The 2 x 2 source has to fill the larger texture, so the far corner (3, 3) is the pixel to
    // look at.
    TextureHelper::GPUCopy(Solid(2, 2, kTopRight), dest);
    EXPECT_EQ(dest->GetPixel(3, 3), kTopRight);
    EXPECT_EQ(Engine::RenderTexture::GetActive(), active);
    // The active target is shared state, so it is cleared before the test ends.
    Engine::RenderTexture::SetActive(nullptr);
}

TEST_F(TextureHelperTest, CuttingTheUpperRightQuarterGivesItAtItsOwnSize) {
    // The cut starts at pixel (50, 30) and is 50 x 30. Starting one column or row too early would
    // bring another quarter's colour to an edge, which is why the corners are sampled.
    Engine::Texture2D* cut =
        TextureHelper::CutTexture(Quarters(100, 60), Engine::Rect{0.5f, 0.5f, 0.5f, 0.5f});
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetWidth(), 50);
    EXPECT_EQ(cut->GetHeight(), 30);
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{49, 29}, std::pair{25, 15}, std::pair{0, 29}, std::pair{49, 0}}) {
        EXPECT_TRUE(Near(cut->GetPixel(x, y), kTopRight)) << x << ", " << y;
    }
    EXPECT_EQ(TextureHelper::CutTexture(nullptr, Engine::Rect{0, 0, 1, 1}), nullptr);
    // 0.001 of 100 pixels is a tenth of a pixel. A cut with no whole pixel in it gives null, not
    // an empty texture.
    EXPECT_EQ(TextureHelper::CutTexture(Quarters(100, 60), Engine::Rect{0, 0, 0.001f, 1}), nullptr);
}

TEST_F(TextureHelperTest, ReadingATargetTakesItDirectlyOrStretchedAndDropsAlphaWhenAsked) {
    Engine::RenderTexture* target = Engine::RenderTexture::Create(8, 4);
    ASSERT_TRUE(Engine::Graphics::Blit(Quarters(8, 4), target));

    // The requested size equals the target's, so the pixels are expected back exactly.
    Engine::Texture2D* same = TextureHelper::CreateFromRT(target, 8, 4);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetPixel(0, 0), kBottomLeft);
    EXPECT_EQ(same->GetPixel(7, 3), kTopRight);
    EXPECT_EQ(same->GetFilterMode(), Engine::FilterMode::Bilinear);

    // Ten times the size, so each quarter is now 40 x 20. The sampled pixels lie far from the
    // seams, where filtering would mix colours.
    Engine::Texture2D* stretched = TextureHelper::CreateFromRT(target, 80, 40);
    ASSERT_EQ(stretched->GetWidth(), 80);
    EXPECT_TRUE(Near(stretched->GetPixel(2, 2), kBottomLeft));
    EXPECT_TRUE(Near(stretched->GetPixel(77, 37), kTopRight));

    // A single pixel stretched over the whole target, so the position read back does not matter.
    ASSERT_TRUE(Engine::Graphics::Blit(Solid(1, 1, Color32{10, 20, 30, 100}), target));
    EXPECT_EQ(TextureHelper::CreateFrom(target, true)->GetPixel(3, 3), (Color32{10, 20, 30, 100}));
    // Only alpha changes, to 255; the colour is not multiplied by the old alpha.
    EXPECT_EQ(TextureHelper::CreateFrom(target, false)->GetPixel(3, 3), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(TextureHelper::CreateFrom(nullptr, true), nullptr);
    EXPECT_EQ(TextureHelper::CreateFromRT(nullptr, 4, 4), nullptr);
}

TEST_F(TextureHelperTest, AWatermarkIsBlendedInsideItsRectangleOnly) {
    Engine::Texture2D* picture = Solid(40, 40, Color32{200, 0, 0, 255});
    Engine::Texture2D* mark = Solid(4, 4, Color32{0, 0, 200, 128});
    // The rectangle covers columns 20 to 39 and rows 0 to 9. Pixel (5, 2) shares the mark's rows
    // but not its columns, and (30, 4) is inside.
    Engine::Texture2D* marked =
        TextureHelper::PaintOnTexture2D(picture, mark, Engine::Rect{0.5f, 0.0f, 0.5f, 0.25f});
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->GetWidth(), 40);
    EXPECT_TRUE(Near(marked->GetPixel(5, 35), Color32{200, 0, 0, 255})) << "outside the mark";
    EXPECT_TRUE(Near(marked->GetPixel(5, 2), Color32{200, 0, 0, 255})) << "left of the mark";
    // An alpha of 128 is about 0.502, so red becomes 200 * 0.498 and blue 200 * 0.502, both close
    // to 100. The result stays opaque, although blending alpha in the same way would give about
    // 191.
    EXPECT_TRUE(Near(marked->GetPixel(30, 4), Color32{100, 0, 100, 255}, 3)) << "half of each";
    EXPECT_EQ(TextureHelper::PaintOnTexture2D(picture, nullptr, Engine::Rect{0, 0, 1, 1}), nullptr);
}

TEST_F(TextureHelperTest, AnImageFileDecodesIntoATextureWithoutMipmaps) {
    std::string path = Folder() / "picture.jpg";
    FileUtil::WriteAllBytes(path, Quarters(64, 32)->EncodeToJPG(95));
    Engine::Texture2D* texture = TextureHelper::CreateFromPath(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 64);
    EXPECT_FALSE(texture->GetUseMipMap());
    // JPEG is lossy, so the tolerance is wider here, and the pixel lies well inside its 32 x 16
    // quarter.
    EXPECT_TRUE(Near(texture->GetPixel(2, 2), kBottomLeft, 12));
    EXPECT_EQ(TextureHelper::CreateFromPath(Folder() / "none.png"), nullptr);
    EXPECT_EQ(TextureHelper::CreateFromPath(""), nullptr);
}

}  // namespace
