/*
 * Checks the image codec and the textures built on it: PNG, JPEG and alpha-only data are encoded
 * from known pixels, decoded again and compared, exactly for PNG and within a tolerance for JPEG.
 * Many tests start from a texture of four flat quadrants, whose colours also reveal a flipped or
 * mirrored image. Two row orders meet here: texture coordinates count from the bottom, while the
 * codec's pixel arrays and a texture's raw pixels start with the top row. The drawing tests
 * capture a frame to see what the renderer holds after the texture has let go of its own pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/ImageCodec.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

class ImageCodecTest : public RenderFixture {};

// Four flat quadrants, so that JPEG keeps the colours away from the seams.
Texture2D* Quadrants(int size) {
    Texture2D* texture = Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool right = x >= size / 2;
            bool top = y >= size / 2;
            // Row 0 is the bottom, so red is bottom left, green bottom right, blue top left and
            // white top right.
            texture->SetPixel(x, y, top ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
        }
    }
    texture->Apply();
    return texture;
}

// Alpha is not compared. The bytes are promoted to int before the subtraction, so 10 - 20 gives
// -10 rather than wrapping round.
void ExpectClose(Color32 actual, Color32 expected, int tolerance) {
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance);
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance);
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance);
}

TEST_F(ImageCodecTest, PngRoundTripIsExactWithAlpha) {
    Texture2D* source = Quadrants(32);
    // A half transparent pixel must keep its colour too. The write is not followed by Apply, so
    // the encoder has to read the texture's current pixels, not an uploaded copy.
    source->SetPixel(3, 4, {10, 20, 30, 40});
    Texture2D* decoded = Texture2D::Decode(source->EncodeToPNG(), "copy");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->GetWidth(), 32);
    EXPECT_EQ(decoded->GetPixels32(), source->GetPixels32());
}

TEST_F(ImageCodecTest, AnAlphaPngOfOneColourDecodesToTheSamePixelsAndRefusesAnother) {
    std::vector<Color32> mask(64 * 32);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // As 37 is odd, the step runs through all 256 alphas before it repeats: i = 6 gives 222, i
        // = 7 gives 259 % 256 = 3. The 2048 pixels hold each alpha eight times.
        mask[i] = {255, 255, 255, static_cast<std::uint8_t>((i * 37) % 256)};
    }
    std::vector<std::uint8_t> png = ImageCodec::EncodeAlphaPng(mask.data(), 64, 32);
    std::optional<DecodedImage> decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 64);
    EXPECT_EQ(decoded->height, 32);
    EXPECT_EQ(decoded->pixels, mask);
    TestSupport::LogCapture log;
    // One changed channel makes a second colour, which this form cannot hold; the encoder returns
    // no bytes rather than dropping the difference.
    mask[100].g = 0;
    EXPECT_TRUE(ImageCodec::EncodeAlphaPng(mask.data(), 64, 32).empty());
}

// Every form gives the alphas its pixels have: the indexed mask straight, the rest through pixels.
TEST_F(ImageCodecTest, DecodeAlphaGivesThePixelsAlphasOfEveryForm) {
    std::vector<Color32> mask(64 * 32);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = {255, 255, 255, static_cast<std::uint8_t>((i * 37) % 256)};
    }
    std::vector<Color32> opaque(64 * 32, Color32{40, 80, 120, 255});
    struct Case {
        const char* form;
        std::vector<std::uint8_t> bytes;
        // A reference to the vectors above, which outlive the loop; the encoded bytes are owned by
        // the case.
        const std::vector<Color32>& pixels;
    };
    for (const Case& form : {Case{"indexed", ImageCodec::EncodeAlphaPng(mask.data(), 64, 32), mask},
                             Case{"rgba", ImageCodec::EncodePng(mask.data(), 64, 32), mask},
                             Case{"jpeg", ImageCodec::EncodeJpeg(opaque.data(), 64, 32, 90), opaque}}) {
        std::optional<DecodedAlpha> decoded = ImageCodec::DecodeAlpha(form.bytes);
        ASSERT_TRUE(decoded) << form.form;
        EXPECT_EQ(decoded->width, 64) << form.form;
        EXPECT_EQ(decoded->height, 32) << form.form;
        // This stops the test on a wrong size, before the loop below indexes the alphas by the
        // expected count.
        ASSERT_EQ(decoded->alphas.size(), form.pixels.size()) << form.form;
        for (std::size_t i = 0; i < form.pixels.size(); ++i) {
            ASSERT_EQ(decoded->alphas[i], form.pixels[i].a) << form.form << " at " << i;
        }
    }
}

TEST_F(ImageCodecTest, DecodeAlphaFailsOnDamageAndOnSizesAboveTheLimit) {
    std::vector<Color32> mask(64 * 32, Color32{255, 255, 255, 90});
    std::vector<std::uint8_t> cut = ImageCodec::EncodeAlphaPng(mask.data(), 64, 32);
    // Half the file keeps the header but loses image data, so the failure has to be noticed while
    // the rows are read.
    cut.resize(cut.size() / 2);
    // One pixel past the limit on one side is enough to be refused, however few pixels there are
    // in total.
    std::vector<Color32> row(ImageCodec::kMaxSide + 1, Color32{255, 255, 255, 0});
    std::vector<std::uint8_t> tooWide = ImageCodec::EncodeAlphaPng(row.data(), ImageCodec::kMaxSide + 1, 1);
    TestSupport::LogCapture log;
    EXPECT_FALSE(ImageCodec::DecodeAlpha(cut));
    EXPECT_FALSE(ImageCodec::DecodeAlpha(tooWide));
    EXPECT_FALSE(ImageCodec::DecodeAlpha(std::vector<std::uint8_t>{1, 2, 3}));
}

// A mask atlas's form: drawn white at its alphas from the renderer's copy alone.
TEST_F(ImageCodecTest, AnAlphaTextureDrawsWhiteAtItsAlphasAndHoldsThemOnlyUntilUploaded) {
    MakeCamera();  // black background
    std::vector<Color32> mask(40 * 40, Color32{255, 255, 255, 128});
    std::optional<DecodedAlpha> alphas =
        ImageCodec::DecodeAlpha(ImageCodec::EncodeAlphaPng(mask.data(), 40, 40));
    ASSERT_TRUE(alphas);
    Texture2D* texture = Texture2D::FromAlpha(std::move(*alphas), "mask");
    // The texture still holds its alphas here, yet it counts as not readable: there are no colours
    // to give back.
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->GetAlphaOnly());
    EXPECT_EQ(texture->GetRawAlphas().size(), 1600U);
    MakeSprite(texture, {0, 0, 0});
    // The alphas may be released only once the renderer has its copy, or the capture below would
    // have nothing to draw.
    ASSERT_TRUE(texture->MakeNoLongerReadable());
    EXPECT_TRUE(texture->GetRawAlphas().empty()) << "the renderer holds them now";
    EXPECT_EQ(texture->GetWidth(), 40);
    Color32 drawn = Capture()->GetPixel(100, 100);
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each channel; 2 allows for
    // rounding.
    EXPECT_NEAR(drawn.r, 128, 2);
    EXPECT_NEAR(drawn.g, 128, 2);
    EXPECT_NEAR(drawn.b, 128, 2);
}

TEST_F(ImageCodecTest, ATextureNoLongerReadableStillDrawsAndHoldsNoPixels) {
    MakeCamera();
    Texture2D* texture = Solid(40, 40, kRed);
    MakeSprite(texture, {0, 0, 0});
    ASSERT_TRUE(texture->MakeNoLongerReadable());
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->GetRawPixels().empty());
    EXPECT_EQ(texture->GetWidth(), 40) << "the size stays";
    // With no pixels held, a read gives transparent black instead of failing.
    EXPECT_EQ(texture->GetPixel(3, 3), (Color32{0, 0, 0, 0}));
    texture->SetPixel(3, 3, kGreen);  // ignored, not a write past the end
    EXPECT_EQ(Capture()->GetPixel(100, 100), kRed) << "drawn from the renderer's copy";
    std::vector<Color32> png(4, kBlue);
    // Loading an image gives the texture pixels of its own again, now 2 x 2, so it becomes
    // readable.
    ASSERT_TRUE(texture->LoadImage(ImageCodec::EncodePng(png.data(), 2, 2)));
    EXPECT_TRUE(texture->IsReadable());
    EXPECT_EQ(texture->GetPixel(1, 1), kBlue);
}

TEST_F(ImageCodecTest, AnAlphaOnlyTextureDrawsWhiteAtItsAlphaAndCanTurnBackToColour) {
    MakeCamera();  // black background
    Texture2D* texture = Solid(40, 40, {255, 0, 0, 128});
    texture->SetAlphaOnly(true);
    MakeSprite(texture, {0, 0, 0});
    // The source is red, so equal channels prove that only the alpha was used: with the colour
    // kept, green and blue would be 0.
    Color32 masked = Capture()->GetPixel(100, 100);
    EXPECT_NEAR(masked.r, 128, 2) << "the colour is dropped: white at half alpha";
    EXPECT_NEAR(masked.g, 128, 2);
    EXPECT_NEAR(masked.b, 128, 2);
    texture->SetAlphaOnly(false);
    // This writes the value the pixel already had. The middle, sampled below, is not rewritten, so
    // its red must come from colours the texture kept while it was alpha only.
    texture->SetPixel(0, 0, {255, 0, 0, 128});
    texture->Apply();
    Color32 coloured = Capture()->GetPixel(100, 100);
    EXPECT_NEAR(coloured.r, 128, 2);
    EXPECT_EQ(coloured.g, 0) << "the colour is back";
}

TEST_F(ImageCodecTest, JpegRoundTripKeepsColoursAndOrientation) {
    Texture2D* source = Quadrants(64);
    std::vector<std::uint8_t> high = source->EncodeToJPG(100);
    std::vector<std::uint8_t> low = source->EncodeToJPG(10);
    ASSERT_FALSE(high.empty());
    EXPECT_LT(low.size(), high.size());
    // The starting size does not matter: loading replaces the 2 x 2 pixels and the size together.
    Texture2D* decoded = Texture2D::Create(2, 2);
    ASSERT_TRUE(decoded->LoadImage(high));
    EXPECT_EQ(decoded->GetWidth(), 64);
    // The seams are at 32, so 8 and 56 both lie 24 pixels away, clear of JPEG's ringing. An
    // upside-down decode would swap red with blue and green with white.
    ExpectClose(decoded->GetPixel(8, 8), kRed, 8);
    ExpectClose(decoded->GetPixel(56, 8), kGreen, 8);
    ExpectClose(decoded->GetPixel(8, 56), kBlue, 8);
    ExpectClose(decoded->GetPixel(56, 56), kWhite, 8);
}

TEST_F(ImageCodecTest, RefusesImagesAboveTheLimit) {
    TestSupport::LogCapture log;
    std::vector<Color32> row(4097, kRed);
    // The PNG is too wide and the JPEG too tall, which covers both sides and both formats.
    // Encoding has no such limit, so the refusal belongs to the decode.
    for (auto bytes :
         {ImageCodec::EncodePng(row.data(), 4097, 1), ImageCodec::EncodeJpeg(row.data(), 1, 4097, 90)}) {
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Texture2D::Decode(bytes), nullptr);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    // The limit itself is still allowed: 4096 decodes, 4097 does not.
    std::vector<Color32> edge(4096, kRed);
    EXPECT_NE(Texture2D::Decode(ImageCodec::EncodePng(edge.data(), 4096, 1)), nullptr);
}

// The size from the header alone, as the decode gives it; none, silently, where the decode fails.
TEST_F(ImageCodecTest, DecodeSizeReadsTheHeaderOfEitherFormat) {
    Texture2D* texture = Quadrants(8);
    // Unequal sides, so that a swapped width and height would show.
    texture->Resize(24, 16);
    for (const auto& bytes : {texture->EncodeToPNG(), texture->EncodeToJPG(90)}) {
        std::optional<Vector2Int> size = ImageCodec::DecodeSize(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(*size, (Vector2Int{24, 16}));
    }
    TestSupport::LogCapture log;
    std::vector<Color32> row(4097, kRed);
    std::vector<std::uint8_t> png = texture->EncodeToPNG();
    for (const auto& bytes :
         {ImageCodec::EncodePng(row.data(), 4097, 1), ImageCodec::EncodeJpeg(row.data(), 1, 4097, 90),
          std::vector<std::uint8_t>(png.begin(), png.begin() + 12),
          std::vector<std::uint8_t>{0xFF, 0xD8, 1, 2}, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(ImageCodec::DecodeSize(bytes)) << bytes.size() << " bytes";
    }
    // Asking for the size must not log, unlike a decode, which reports an error for such input.
    EXPECT_TRUE(log.Entries().empty());
}

// The smallest of the decoder's scales (eighths) that keeps both sides at least the size asked,
// the quadrants in place; nothing for bytes that are not JPEG.
TEST_F(ImageCodecTest, DecodeJpegAtLeastTakesTheSmallestScaleAboveTheSize) {
    std::vector<std::uint8_t> jpeg = Quadrants(64)->EncodeToJPG(95);
    struct Case {
        int wanted;
        int side;
    };
    // A 64 pixel side at k eighths is 8 * k, so 9 needs k = 2 and gives 16, and 33 needs k = 5 and
    // gives 40. For 100 no scale is enough and the image comes whole at 64, never enlarged.
    for (const Case& test :
         {Case{8, 8}, Case{9, 16}, Case{25, 32}, Case{33, 40}, Case{64, 64}, Case{100, 64}}) {
        std::optional<DecodedImage> decoded = ImageCodec::DecodeJpegAtLeast(jpeg, test.wanted, test.wanted);
        ASSERT_TRUE(decoded) << test.wanted;
        EXPECT_EQ(decoded->width, test.side) << test.wanted;
        EXPECT_EQ(decoded->height, test.side) << test.wanted;
        // An eighth of the way in stays inside the first quadrant at any scale: 1 for a side of 8,
        // 5 for 40. Decoded rows start at the top, so that quadrant is blue.
        const int near = test.side / 8;
        ExpectClose(decoded->pixels[static_cast<std::size_t>(near) * test.side + near], kBlue, 12);
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(ImageCodec::DecodeJpegAtLeast(Quadrants(8)->EncodeToPNG(), 4, 4));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not JPEG"));
}

// Decode with a side: a JPEG at the smallest scale that reaches it (whole for 0 or a side above
// its own), any other image whole.
TEST_F(ImageCodecTest, DecodeAtLeastScalesJpegOnlyAndNeverAbove) {
    const std::vector<std::uint8_t> jpeg = Quadrants(64)->EncodeToJPG(95);
    const std::vector<std::uint8_t> png = Quadrants(64)->EncodeToPNG();
    struct Case {
        // Held by address, so that the messages below can tell the PNG case from the JPEG ones.
        const std::vector<std::uint8_t>* bytes;
        int atLeast;
        int side;
    };
    for (const Case& test :
         {Case{&jpeg, 30, 32}, Case{&jpeg, 0, 64}, Case{&jpeg, 500, 64}, Case{&png, 30, 64}}) {
        std::optional<DecodedImage> decoded = ImageCodec::Decode(*test.bytes, test.atLeast);
        ASSERT_TRUE(decoded) << test.atLeast;
        EXPECT_EQ(decoded->width, test.side) << test.atLeast << (test.bytes == &png ? " png" : " jpeg");
        EXPECT_EQ(decoded->height, test.side) << test.atLeast;
    }
}

// Down by any ratio (the derived copies: 2048 to 800) and up, each quadrant keeps its colour
// away from the seams; sizes that cannot be scaled give nothing.
TEST_F(ImageCodecTest, ScaleKeepsTheQuadrantsAtEveryRatio) {
    Texture2D* source = Quadrants(64);
    std::span<const Color32> pixels = source->GetRawPixels();  // rows from the top
    // The sides mix a plain half and double with uneven ratios such as 64 to 25 and 64 to 63,
    // where target pixels do not line up with source pixels.
    for (int side : {25, 32, 40, 63, 100, 128}) {
        std::vector<Color32> scaled = ImageCodec::Scale(pixels, 64, 64, side, side);
        ASSERT_EQ(scaled.size(), static_cast<std::size_t>(side) * side) << side;
        int near = side / 8;
        // Mirrors the near position from the other end: for a side of 25 near is 3 and far is 21,
        // either side of the seam at about 12. The colours are compared exactly, so no blending
        // may reach this far.
        int far = side - 1 - side / 8;
        EXPECT_EQ(scaled[static_cast<std::size_t>(near) * side + near], kBlue) << side << ": top left";
        EXPECT_EQ(scaled[static_cast<std::size_t>(near) * side + far], kWhite) << side;
        EXPECT_EQ(scaled[static_cast<std::size_t>(far) * side + near], kRed) << side;
        EXPECT_EQ(scaled[static_cast<std::size_t>(far) * side + far], kGreen) << side;
    }
    EXPECT_TRUE(ImageCodec::Scale(pixels, 64, 64, 0, 10).empty());
    // The span holds 100 pixels where 64 x 64 needs 4096; scaling must refuse it instead of
    // reading past the end.
    EXPECT_TRUE(ImageCodec::Scale(pixels.first(100), 64, 64, 10, 10).empty()) << "fewer pixels than the size";
}

TEST_F(ImageCodecTest, BadBytesFailAndLeaveTheTextureAlone) {
    TestSupport::LogCapture log;
    Texture2D* texture = Quadrants(8);
    std::vector<std::uint8_t> png = texture->EncodeToPNG();
    std::vector<std::uint8_t> truncated(png.begin(),
                                        png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    for (const auto& bytes : {truncated, text, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(texture->LoadImage(bytes));
    }
    // A failed load changes neither size nor pixels, so the new image must be decoded in full
    // before the old one is replaced.
    EXPECT_EQ(texture->GetWidth(), 8);
    EXPECT_EQ(texture->GetPixel(0, 0), kRed);
    // One entry for each of the three failures, the empty input included.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(ImageCodecTest, ResizeScalesBilinearly) {
    Texture2D* texture = Quadrants(4);
    std::uint64_t version = texture->GetVersion();
    ASSERT_TRUE(texture->Resize(8, 8));
    // The version has to rise with the new pixels, or a change could not be told from the old
    // content.
    EXPECT_GT(texture->GetVersion(), version);
    EXPECT_EQ(texture->GetPixel(0, 0), kRed);
    EXPECT_EQ(texture->GetPixel(7, 7), kWhite);
    // Doubling moves the seam to between columns 3 and 4. Copying the nearest pixel would give
    // pure red here; only a blend has both channels above 0.
    Color32 seam = texture->GetPixel(3, 0);  // between red and green
    EXPECT_GT(seam.r, 0);
    EXPECT_GT(seam.g, 0);
    EXPECT_FALSE(texture->Resize(0, 5));
}

TEST_F(ImageCodecTest, PixelsCountFromTheBottomLeft) {
    Texture2D* texture = Texture2D::Create(2, 2);
    std::vector<Color32> rows{kRed, kGreen, kBlue, kWhite};  // bottom row first
    ASSERT_TRUE(texture->SetPixels32(rows));
    EXPECT_EQ(texture->GetPixel(1, 0), kGreen);
    EXPECT_EQ(texture->GetPixel(0, 1), kBlue);
    // The index for (x, y) in memory is (height - 1 - y) * width + x, so the first entry is (0,
    // 1), the blue pixel.
    EXPECT_EQ(texture->GetRawPixels()[0], kBlue);  // memory keeps the top row first
    EXPECT_EQ(texture->GetPixels32(), rows);
    // Three pixels cannot fill 2 x 2, and the call refuses them.
    EXPECT_FALSE(texture->SetPixels32(std::vector<Color32>(3)));
}

}  // namespace
