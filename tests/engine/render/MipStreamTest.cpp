#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/MipChain.h"
#include "engine/render/MipStream.h"

namespace {

using namespace Engine;

std::vector<std::uint8_t> Noise(std::size_t bytes, std::uint32_t seed) {
    std::vector<std::uint8_t> image(bytes);
    for (std::uint8_t& byte : image) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return image;
}

// Every level streamed from rows given in uneven pieces is MipChain's level byte for byte, its
// bands come in order, none taller than asked, and the stream ends complete: for odd sides (the
// last row or column of a level left out), one-pixel-wide and one-pixel-high images, and bands of
// one row up to more than the image.
TEST(MipStreamTest, LevelsMadeFromArrivingRowsAreTheWholeImagesLevels) {
    struct Case {
        int width;
        int height;
        int channels;
        int bandRows;
        int piece;  // rows given at a time
    };
    for (const Case& shape :
         {Case{64, 64, 4, 16, 16}, Case{37, 23, 4, 3, 5}, Case{1, 9, 1, 2, 1}, Case{9, 1, 4, 4, 1},
          Case{300, 211, 1, 16, 7}, Case{5, 3, 4, 64, 64}, Case{1, 1, 4, 16, 1}}) {
        const std::string name = std::to_string(shape.width) + " x " + std::to_string(shape.height) + " x " +
                                 std::to_string(shape.channels) + ", bands of " +
                                 std::to_string(shape.bandRows);
        const std::size_t rowBytes = static_cast<std::size_t>(shape.width) * shape.channels;
        std::vector<std::uint8_t> image = Noise(rowBytes * shape.height, 11);
        std::vector<MipChain::Level> expected =
            MipChain::Make(image, shape.width, shape.height, shape.channels);
        std::vector<std::vector<std::uint8_t>> streamed(expected.size());
        std::vector<int> nextRow(expected.size(), 0);
        bool inOrder = true;
        int tallest = 0;
        MipStream stream(shape.width, shape.height, shape.channels, shape.bandRows,
                         [&](int level, int firstRow, int rows, std::span<const std::uint8_t> bytes) {
                             auto index = static_cast<std::size_t>(level - 1);
                             ASSERT_LT(index, streamed.size()) << name;
                             inOrder = inOrder && firstRow == nextRow[index];
                             nextRow[index] = firstRow + rows;
                             tallest = std::max(tallest, rows);
                             streamed[index].insert(streamed[index].end(), bytes.begin(), bytes.end());
                         });
        for (int row = 0; row < shape.height; row += shape.piece) {
            int rows = std::min(shape.piece, shape.height - row);
            stream.Add(std::span<const std::uint8_t>(image).subspan(row * rowBytes, rows * rowBytes), rows);
        }
        EXPECT_TRUE(stream.IsComplete()) << name;
        EXPECT_TRUE(inOrder) << name;
        EXPECT_LE(tallest, shape.bandRows) << name;
        for (std::size_t level = 0; level < expected.size(); ++level) {
            EXPECT_TRUE(streamed[level] == expected[level].bytes) << name << ", level " << level + 1;
        }
    }
}

TEST(MipStreamTest, IsCompleteOnlyOnceTheLastRowCame) {
    std::vector<std::uint8_t> image = Noise(8 * 8 * 4, 3);
    int bands = 0;
    MipStream stream(8, 8, 4, 2, [&](int, int, int, std::span<const std::uint8_t>) { ++bands; });
    stream.Add(std::span<const std::uint8_t>(image).first(7 * 8 * 4), 7);
    EXPECT_FALSE(stream.IsComplete());
    stream.Add(std::span<const std::uint8_t>(image).subspan(7 * 8 * 4), 1);
    EXPECT_TRUE(stream.IsComplete());
    const int handedOn = bands;
    stream.Add(image, 8);  // rows past the image's height
    EXPECT_EQ(bands, handedOn);
}

}  // namespace
