/*
 * Checks that re-encoding a JPEG directly at another quality matches the long way round, a full
 * decode followed by an encode, and that unusable input gives no bytes and a logged error. Both
 * results are decoded again before they are compared, so the tests judge pixels, not the bytes of
 * the files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/JpegTranscoder.h"
#include "tests/engine/render/ImageFiles.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using RenderTestSupport::DetailPicture;

// The transcode is the image its decode gives, encoded as EncodeJpeg encodes it: the same size and,
// decoded, the same pixels within a rounding.
TEST(JpegTranscoderTest, GivesThePixelsOfADecodeEncodedAtTheQuality) {
    const int width = 203;
    const int height = 117;
    std::vector<Color32> pixels = DetailPicture(width, height);
    std::vector<std::uint8_t> source = ImageCodec::EncodeJpeg(pixels.data(), width, height, 90);
    // The reference starts from the decoded source, not from the original picture: the first
    // encode already lost detail, and the transcoder sees only what is left.
    std::optional<DecodedImage> decoded = ImageCodec::Decode(source);
    ASSERT_TRUE(decoded);
    for (int quality : {70, 100}) {
        std::vector<std::uint8_t> transcoded = JpegTranscoder::Transcode(source, quality);
        std::optional<DecodedImage> fromTranscode = ImageCodec::Decode(transcoded);
        std::optional<DecodedImage> fromPixels =
            ImageCodec::Decode(ImageCodec::EncodeJpeg(decoded->pixels.data(), width, height, quality));
        ASSERT_TRUE(fromTranscode && fromPixels) << "quality " << quality;
        ASSERT_EQ(fromTranscode->width, width);
        ASSERT_EQ(fromTranscode->height, height);
        int worst = 0;
        for (std::size_t i = 0; i < fromPixels->pixels.size(); ++i) {
            const Color32 a = fromTranscode->pixels[i];
            const Color32 b = fromPixels->pixels[i];
            // Keeps the largest difference of any channel in any pixel, so one bad spot fails the
            // test where an average would hide it.
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LE(worst, 2) << "quality " << quality;
    }
    // The quality must really take effect: the lower one has to give the smaller file.
    EXPECT_LT(JpegTranscoder::Transcode(source, 70).size(), JpegTranscoder::Transcode(source, 100).size());
}

TEST(JpegTranscoderTest, OtherDataOrDamageGiveNothingAndAreLogged) {
    std::vector<Color32> pixels = DetailPicture(64, 64);
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(pixels.data(), 64, 64);
    std::vector<std::uint8_t> jpeg = ImageCodec::EncodeJpeg(pixels.data(), 64, 64, 90);
    std::vector<std::uint8_t> headerless(jpeg.begin(), jpeg.begin() + 2);
    headerless.insert(headerless.end(), 64, 0x5A);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    for (const Case& bad :
         {Case{"empty", {}}, Case{"a PNG", png}, Case{"a JPEG opening then noise", headerless}}) {
        // A new capture for each case, so that an error logged for an earlier one cannot satisfy
        // the check.
        TestSupport::LogCapture log;
        EXPECT_TRUE(JpegTranscoder::Transcode(bad.bytes, 70).empty()) << bad.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "JpegTranscoder: ")) << bad.name;
    }
    EXPECT_TRUE(JpegTranscoder::IsJpeg(jpeg));
    // The PNG holds a valid picture, so the answer depends on the format, not on whether the bytes
    // can be decoded.
    EXPECT_FALSE(JpegTranscoder::IsJpeg(png));
}

}  // namespace
