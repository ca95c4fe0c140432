#include <gtest/gtest.h>

#include <vector>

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

class MipChainDrawTest : public RenderFixture {};

// Stripes one pixel wide drawn at a fifth of their size: without the smaller levels each screen
// pixel would land on one stripe (white and black by turns); with them it is grey.
TEST_F(MipChainDrawTest, ATextureDrawnSmallerThanItsSizeSamplesItsSmallerLevels) {
    MakeCamera();
    Texture2D* stripes = Texture2D::Create(160, 160);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
            stripes->SetPixel(x, y, x % 2 == 0 ? kWhite : Color32{0, 0, 0, 255});
        }
    }
    stripes->SetUseMipMap(true);
    stripes->Apply();
    SceneObject* object = MakeSprite(stripes, {0, 0, 0})->GetSceneObject();
    object->GetTransform()->SetLocalScale({0.2f, 0.2f, 1});
    Texture2D* shot = Capture();
    for (int x = 90; x < 110; ++x) {
        EXPECT_NEAR(shot->GetPixel(x, 100).r, 128, 24) << "at " << x;
    }
}

}  // namespace
