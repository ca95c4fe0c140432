#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/MipChain.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

TEST(MipChainTest, EachLevelHalvesDownToOnePixelWhateverTheShape) {
    struct Case {
        int width;
        int height;
        std::vector<std::pair<int, int>> sizes;
    };
    for (const Case& shape : {Case{8, 8, {{4, 4}, {2, 2}, {1, 1}}}, Case{5, 3, {{2, 1}, {1, 1}}},
                              Case{1, 4, {{1, 2}, {1, 1}}}, Case{1, 1, {}}}) {
        std::vector<std::uint8_t> image(static_cast<std::size_t>(shape.width) * shape.height * 4, 9);
        std::vector<MipChain::Level> levels = MipChain::Make(image, shape.width, shape.height, 4);
        ASSERT_EQ(levels.size(), shape.sizes.size()) << shape.width << " x " << shape.height;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, shape.sizes[i].first);
            EXPECT_EQ(levels[i].height, shape.sizes[i].second);
            EXPECT_EQ(levels[i].bytes, std::vector<std::uint8_t>(levels[i].bytes.size(), 9))
                << "a flat image stays flat";
        }
    }
    EXPECT_TRUE(MipChain::Make(std::vector<std::uint8_t>(10), 4, 4, 4).empty()) << "too few bytes";
}

TEST(MipChainTest, APixelIsTheRoundedMeanOfTheFourAboveInEveryChannel) {
    // Two by two RGBA pixels, then a one-channel image of the same values.
    std::vector<std::uint8_t> rgba{0, 10, 255, 255, 1, 20, 255, 0, 2, 30, 0, 255, 3, 41, 0, 0};
    MipChain::Level level = MipChain::Halve(rgba, 2, 2, 4);
    EXPECT_EQ(level.bytes, (std::vector<std::uint8_t>{2, 25, 128, 128}));
    std::vector<std::uint8_t> alphas{0, 255, 255, 255, 7, 7, 9, 9};
    level = MipChain::Halve(alphas, 4, 2, 1);
    EXPECT_EQ(level.bytes, (std::vector<std::uint8_t>{67, 132}));
}

// Large levels are shared out among threads by rows: each must match the level made in one pass,
// for band edges that fall on odd rows and an odd last row clamped to itself.
TEST(MipChainTest, ALargeImageHalvesAsInOnePass) {
    for (auto [width, height, channels] : {std::tuple{1536, 1031, 4}, std::tuple{3001, 2047, 1}}) {
        std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * height * channels);
        std::uint32_t seed = 7;
        for (std::uint8_t& byte : image) {
            seed = seed * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(seed >> 24);
        }
        std::vector<MipChain::Level> levels = MipChain::Make(image, width, height, channels);
        ASSERT_FALSE(levels.empty());
        MipChain::Level once = MipChain::Halve(image, width, height, channels);
        EXPECT_EQ(levels[0].width, once.width);
        EXPECT_EQ(levels[0].height, once.height);
        EXPECT_TRUE(levels[0].bytes == once.bytes) << width << " x " << height << " x " << channels;
    }
}

class MipChainDrawTest : public RenderFixture {};

DecodedImage Stripes() {
    DecodedImage image{160, 160, std::vector<Color32>(160 * 160)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = i % 2 == 0 ? kWhite : Color32{0, 0, 0, 255};
    }
    return image;
}

// Stripes one pixel wide drawn at a fifth of their size: without the smaller levels each screen
// pixel would land on one stripe (white and black by turns); with them it is grey. Whether the
// texture had its pixels from the start or had its storage made before them.
TEST_F(MipChainDrawTest, ATextureDrawnSmallerThanItsSizeSamplesItsSmallerLevels) {
    MakeCamera();
    Texture2D* made = Texture2D::FromImage(Stripes());
    Texture2D* reserved = Texture2D::Reserve(160, 160);
    EXPECT_TRUE(reserved->GetRawPixels().empty());
    reserved->AdoptImage(Stripes());
    for (Texture2D* stripes : {made, reserved}) {
        SceneObject* object = MakeSprite(stripes, {0, 0, 0})->GetSceneObject();
        object->GetTransform()->SetLocalScale({0.2f, 0.2f, 1});
        Texture2D* shot = Capture();
        for (int x = 90; x < 110; ++x) {
            EXPECT_NEAR(shot->GetPixel(x, 100).r, 128, 24) << "at " << x;
        }
        Object::DestroyImmediate(object);
    }
}

// Stripes of the colour and black, one pixel wide, in a texture of pixels or of alphas alone.
void Stripe(Texture2D& texture, std::uint8_t level) {
    for (int y = 0; y < texture.GetHeight(); ++y) {
        for (int x = 0; x < texture.GetWidth(); ++x) {
            std::uint8_t on = x % 2 == 0 ? level : 0;
            texture.SetPixel(x, y,
                             texture.GetAlphaOnly() ? Color32{255, 255, 255, on} : Color32{on, on, on, 255});
        }
    }
    texture.Apply();
}

// A texture applied again with other pixels, or switched between having smaller levels and not,
// draws what it holds now at every scale, whether it holds colours or alphas alone.
TEST_F(MipChainDrawTest, ATextureReappliedOrSwitchedDrawsItsNewPixelsInEveryLevel) {
    struct Step {
        bool mipmapped;
        std::uint8_t level;  // of the even stripes
        int low;             // the range a drawn pixel falls in
        int high;
    };
    const std::vector<Step> steps{
        {true, 255, 104, 152},  // the mean of the stripes
        {true, 128, 40, 88},    // the same storage, new pixels in every level
        {false, 255, 0, 255},   // no smaller levels: each pixel on one stripe
        {true, 64, 8, 56},
    };
    MakeCamera();
    for (bool alphaOnly : {false, true}) {
        Texture2D* stripes = Texture2D::Create(160, 160);
        stripes->SetAlphaOnly(alphaOnly);
        SceneObject* object = MakeSprite(stripes, {0, 0, 0})->GetSceneObject();
        object->GetTransform()->SetLocalScale({0.2f, 0.2f, 1});
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            stripes->SetUseMipMap(step.mipmapped);
            Stripe(*stripes, step.level);
            Texture2D* shot = Capture();
            int grey = 0;
            for (int x = 90; x < 110; ++x) {
                int value = shot->GetPixel(x, 100).r;
                EXPECT_GE(value, step.low) << "alpha only " << alphaOnly << ", step " << i << ", at " << x;
                EXPECT_LE(value, step.high) << "alpha only " << alphaOnly << ", step " << i << ", at " << x;
                grey += value > 24 && value < 232 ? 1 : 0;
            }
            if (!step.mipmapped) {
                EXPECT_EQ(grey, 0) << "alpha only " << alphaOnly << ": sampled a smaller level";
            }
            Object::DestroyImmediate(shot);
        }
        Object::DestroyImmediate(object);
        Object::DestroyImmediate(stripes);
    }
}

}  // namespace
