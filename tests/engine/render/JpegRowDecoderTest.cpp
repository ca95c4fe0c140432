/*
 * Checks the decoder that hands out a JPEG's rows a band at a time against a whole decode of the
 * same bytes, and its answers when opening fails. A decoder is opened with bytes and a layout,
 * then read until it returns 0, with the caller supplying a pointer for each row of the band.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/JpegRowDecoder.h"
#include "tests/engine/render/ImageFiles.h"

namespace {

using namespace Engine;

// Odd-sized, so that the last band and the chroma edge are partial.
std::vector<std::uint8_t> PictureJpeg(int width, int height) {
    std::vector<Color32> pixels = RenderTestSupport::DetailPicture(width, height);
    return ImageCodec::EncodeJpeg(pixels.data(), width, height, 90);
}

// All of the rows, read a band at a time.
std::vector<std::uint8_t> ReadAll(JpegRowDecoder& decoder, int channels, int bandRows) {
    const auto stride = static_cast<std::size_t>(decoder.GetWidth()) * channels;
    std::vector<std::uint8_t> image(stride * decoder.GetHeight());
    int row = 0;
    while (true) {
        std::vector<JSAMPROW> rows;
        for (int i = 0; i < bandRows; ++i) {
            // The last band can ask for more rows than are left. At height 117 with bands of 16,
            // row 112 leaves 5 rows; the other 11 pointers are clamped to row 116 so that none
            // points past the buffer.
            rows.push_back(image.data() + stride * std::min(row + i, decoder.GetHeight() - 1));
        }
        int read = decoder.Read(rows.data(), bandRows);
        // 0 is the normal end and a negative count an error; both leave the loop, but only the
        // error fails the test.
        if (read <= 0) {
            EXPECT_EQ(read, 0) << decoder.Error();
            break;
        }
        // Advances by the rows delivered, which may be fewer than the band asked for.
        row += read;
    }
    EXPECT_EQ(row, decoder.GetHeight());
    return image;
}

// Band by band, the pixels are those of ImageCodec's whole decode, in both layouts.
TEST(JpegRowDecoderTest, BandsGiveThePixelsOfTheWholeDecode) {
    std::vector<std::uint8_t> jpeg = PictureJpeg(203, 117);
    std::optional<DecodedImage> whole = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(whole);
    // Takes the pixels as raw bytes, four to a pixel in the order r, g, b, a that the Rgba layout
    // must produce.
    std::vector<std::uint8_t> rgba(
        reinterpret_cast<const std::uint8_t*>(whole->pixels.data()),
        reinterpret_cast<const std::uint8_t*>(whole->pixels.data()) + whole->pixels.size() * sizeof(Color32));
    std::vector<std::uint8_t> rgb;
    for (Color32 pixel : whole->pixels) {
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    for (int bandRows : {1, 16}) {
        JpegRowDecoder asRgba;
        ASSERT_TRUE(asRgba.Open(jpeg, JpegRowDecoder::Layout::Rgba)) << asRgba.Error();
        EXPECT_EQ(asRgba.GetWidth(), 203);
        EXPECT_EQ(asRgba.GetHeight(), 117);
        // Compared inside EXPECT_TRUE, so a mismatch does not print two arrays of 203 * 117 * 4 =
        // 95004 bytes.
        EXPECT_TRUE(ReadAll(asRgba, 4, bandRows) == rgba) << "bands of " << bandRows;
        JpegRowDecoder asRgb;
        ASSERT_TRUE(asRgb.Open(jpeg, JpegRowDecoder::Layout::Rgb)) << asRgb.Error();
        EXPECT_TRUE(ReadAll(asRgb, 3, bandRows) == rgb) << "bands of " << bandRows;
    }
}

TEST(JpegRowDecoderTest, OtherDataOrAHeaderOfNoiseDoNotOpen) {
    std::vector<std::uint8_t> jpeg = PictureJpeg(16, 16);
    // Keeps just the two opening bytes, so the data starts like a JPEG but has no header after
    // them.
    std::vector<std::uint8_t> headerless(jpeg.begin(), jpeg.begin() + 2);
    headerless.insert(headerless.end(), 64, 0x5A);
    for (const std::vector<std::uint8_t>& bad :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3}, headerless}) {
        JpegRowDecoder decoder;
        EXPECT_FALSE(decoder.Open(bad, JpegRowDecoder::Layout::Rgba));
        EXPECT_FALSE(decoder.Error().empty());
        JSAMPROW row = nullptr;
        // -1 rather than 0, so a failed open cannot be mistaken for an image that has been read to
        // its end.
        EXPECT_EQ(decoder.Read(&row, 1), -1) << "nothing read after a failed open";
    }
}

}  // namespace
