/*
 * Checks the built backgrounds as a set: each entry has usable colours, each texture loads,
 * decodes and has the right shape, and the skin number agrees with how dark the background really
 * is. The loop works out one luminance per entry, from the colour of a plain background or from
 * the pixels of a texture, and compares SkinId with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageCodec.h"
#include "tests/tools/mask_maker/BuiltResources.h"
#include "tools/mask_maker/Tone.h"

namespace MaskMakerTests {
namespace {

using namespace Engine;

// The mean luminance of an image, 0..1.
double Luminance(const DecodedImage& image) {
    double sum = 0;
    for (const Color32& pixel : image.pixels) {
        sum += MaskMaker::Tone{pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0}.Luminance();
    }
    return sum / static_cast<double>(image.pixels.size());
}

// The backgrounds as the background controller reads them: the settings list, and for a texture
// the byte resource "Vardune/Bgs/{TextureName}" decoded into an image.
TEST_F(BuiltResources, EveryBackgroundAppliesAndTheDarkOnesAskForTheDarkSkin) {
    nlohmann::json configs = LoadJson("Vardune/EngineAsset/BgConfigList");
    ASSERT_TRUE(configs.is_array());
    ASSERT_GE(configs.size(), 8u);
    EXPECT_TRUE(configs[0]["pureColor"].get<bool>()) << "the default needs no file";
    int plain = 0;
    int dark = 0;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const nlohmann::json& config = configs[i];
        std::string what = "background " + std::to_string(i);
        EXPECT_EQ(config["index"], static_cast<int>(i)) << what << ": the selector applies its position";
        ASSERT_TRUE(MaskMaker::Tone::FromHtml(config["innerBgColorStr"].get<std::string>())) << what;
        std::optional<MaskMaker::Tone> colour =
            MaskMaker::Tone::FromHtml(config["ColorStr"].get<std::string>());
        ASSERT_TRUE(colour) << what;
        // This value stands for a plain background only; for a texture the mean of its image
        // replaces it below, so ColorStr does not decide its skin.
        double luminance = colour->Luminance();
        if (config["pureColor"].get<bool>()) {
            ++plain;
        } else {
            const TextAsset* bytes =
                Resources::Load<TextAsset>("Vardune/Bgs/" + config["TextureName"].get<std::string>());
            ASSERT_NE(bytes, nullptr) << what;
            std::optional<DecodedImage> image = ImageCodec::Decode(bytes->GetBytes());
            ASSERT_TRUE(image) << what;
            // Multiplying crosswise keeps the 9:16 check in whole numbers: 1080 * 16 and 1920 * 9
            // are both 17280.
            EXPECT_EQ(image->width * 16, image->height * 9) << what << " fills a phone screen";
            EXPECT_GE(image->width, 1080) << what;
            luminance = Luminance(*image);
        }
        // Below 0.35 a background counts as dark and must ask for skin 1; from 0.35 upwards it
        // must ask for skin 0.
        bool isDark = luminance < 0.35;
        dark += isDark ? 1 : 0;
        EXPECT_EQ(config["SkinId"].get<int>(), isDark ? 1 : 0) << what << " of luminance " << luminance;
    }
    EXPECT_GE(plain, 3);
    EXPECT_GE(static_cast<int>(configs.size()) - plain, 4);
    EXPECT_GE(dark, 2);
}

}  // namespace
}  // namespace MaskMakerTests
