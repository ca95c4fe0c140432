/*
 * Composes a sheet in memory from cut tiles, scaled images and flat frames. Everything drawn goes
 * through Blend, which clips to the sheet, so callers may pass positions outside it; later calls
 * cover earlier ones. Sheet and image rows count from the top, while tile rows, mask heights and
 * the picture's v count from the bottom, so DrawTiles and SamplePicture each flip the vertical
 * axis.
 */
#include "tools/mask_maker/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace MaskMaker {

namespace {

// Offsets in sheet pixels with y pointing up, so the shadow falls two to the right and three down.
constexpr int kShadowX = 2;
constexpr int kShadowY = -3;
constexpr float kShadowOpacity = 0.35f;

// Blends the four pixels around the point. The half subtracted puts pixel centres on whole
// numbers: in a picture 4 wide, u = 0.5 gives 1.5, an equal mix of columns 1 and 2. Points beyond
// the border take the border's colour.
Engine::Color32 SamplePicture(const Engine::DecodedImage& picture, double u, double v) {
    double fx = std::clamp(u, 0.0, 1.0) * picture.width - 0.5;
    double fy = std::clamp(1.0 - v, 0.0, 1.0) * picture.height - 0.5;
    int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, picture.width - 1);
    int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, picture.height - 1);
    int x1 = std::min(x0 + 1, picture.width - 1);
    int y1 = std::min(y0 + 1, picture.height - 1);
    double tx = std::clamp(fx - x0, 0.0, 1.0);
    double ty = std::clamp(fy - y0, 0.0, 1.0);
    auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y) * picture.width + x]; };
    auto mix = [&](auto channel) {
        double top = channel(at(x0, y0)) * (1 - tx) + channel(at(x1, y0)) * tx;
        double bottom = channel(at(x0, y1)) * (1 - tx) + channel(at(x1, y1)) * tx;
        return static_cast<std::uint8_t>(std::lround(top * (1 - ty) + bottom * ty));
    };
    return {mix([](Engine::Color32 c) { return c.r; }), mix([](Engine::Color32 c) { return c.g; }),
            mix([](Engine::Color32 c) { return c.b; }), 255};
}

}  // namespace

ContactSheet::ContactSheet(int width, int height, Engine::Color32 background)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, background) {}

void ContactSheet::Blend(int x, int row, Engine::Color32 colour, float opacity) {
    // A zero opacity returns early too, which spares the pixels of a cell that its mask leaves
    // empty.
    if (x < 0 || row < 0 || x >= m_Width || row >= m_Height || opacity <= 0) {
        return;
    }
    Engine::Color32& pixel = m_Pixels[static_cast<std::size_t>(row) * m_Width + x];
    auto mix = [&](std::uint8_t under, std::uint8_t over) {
        // Opacity 0.35 of black over 200 gives 130.
        return static_cast<std::uint8_t>(std::lround(under + (over - under) * opacity));
    };
    pixel = {mix(pixel.r, colour.r), mix(pixel.g, colour.g), mix(pixel.b, colour.b), 255};
}

// Averages nine mask samples inside one sheet pixel, at 1/6, 1/2 and 5/6 along each axis, which
// smooths the tile's outline. Dividing by the scale turns sheet pixels into mask units before the
// cell's corner is subtracted.
float ContactSheet::TileAlpha(const MaskSetFile& set, const MaskSetFile::Cell& cell, const TileLayout& layout,
                              double cellLeft, double cellBottom, int x, int y) const {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double maskX = (x + (i + 0.5) / 3) / layout.scale - cellLeft;
            double maskY = (y + (j + 0.5) / 3) / layout.scale - cellBottom;
            sum += set.Sample(cell, maskX, maskY);
        }
    }
    return sum / 9;
}

void ContactSheet::DrawTiles(const MaskSetFile& set, int side, int innerSize,
                             const Engine::DecodedImage& picture, const TileLayout& layout) {
    int cellSize = set.GetCells().front().size;
    // The margin on each side of a tile's body that leaves room for its tabs: a cell of 140 around
    // a body of 100 gives 20.
    int tab = (cellSize - innerSize) / 2;
    // The height of all rows with the gaps between them and the outer margins. Two rows with body
    // 100, gap 10, margin 20 and scale 0.5 give (220 - 10 + 40) * 0.5 = 125.
    int panelHeight = static_cast<int>(std::ceil(
        ((layout.endY - layout.firstY) * (innerSize + layout.gap) - layout.gap + 2 * tab) * layout.scale));
    // All shadows are drawn before any tile, so that no shadow darkens a neighbouring tile.
    for (bool shadow : {true, false}) {
        for (int y = layout.firstY; y < layout.endY; ++y) {
            for (int x = layout.firstX; x < layout.endX; ++x) {
                // Cells are stored from the top row down while y counts up: with side 6, the tile
                // at (0, 0) has cell 30 and the one at (0, 5) has cell 0.
                const MaskSetFile::Cell& cell = set.GetCells()[x + (side - 1 - y) * side];
                double cellLeft = (x - layout.firstX) * (innerSize + layout.gap);
                double cellBottom = (y - layout.firstY) * (innerSize + layout.gap);
                // Rounding outwards keeps the partly covered pixels at the cell's border;
                // TileAlpha weighs them.
                int fromX = static_cast<int>(std::floor(cellLeft * layout.scale));
                int toX = static_cast<int>(std::ceil((cellLeft + cellSize) * layout.scale));
                int fromY = static_cast<int>(std::floor(cellBottom * layout.scale));
                int toY = static_cast<int>(std::ceil((cellBottom + cellSize) * layout.scale));
                for (int py = fromY; py < toY; ++py) {
                    for (int px = fromX; px < toX; ++px) {
                        float alpha = TileAlpha(set, cell, layout, cellLeft, cellBottom, px, py);
                        int sheetX = layout.left + px + (shadow ? kShadowX : 0);
                        // Flips the row: py = 0 lands on the panel's bottom row.
                        int sheetRow = layout.top + panelHeight - 1 - py - (shadow ? kShadowY : 0);
                        if (shadow) {
                            Blend(sheetX, sheetRow, {0, 0, 0, 255}, alpha * kShadowOpacity);
                            continue;
                        }
                        // The gap is left out here, so the picture runs on from tile to tile
                        // without losing the strip between them. At the left edge of the body the
                        // offset within the cell equals tab, which gives x * innerSize.
                        double pictureX = x * innerSize - tab + (px + 0.5) / layout.scale - cellLeft;
                        double pictureY = y * innerSize - tab + (py + 0.5) / layout.scale - cellBottom;
                        Engine::Color32 colour = SamplePicture(picture, pictureX / (side * innerSize),
                                                               pictureY / (side * innerSize));
                        Blend(sheetX, sheetRow, colour, alpha);
                    }
                }
            }
        }
    }
}

void ContactSheet::DrawImage(const Engine::DecodedImage& image, const Frame& frame) {
    DrawImage(image, frame, {0, 0, image.width, image.height});
}

// Each target pixel takes the mean of the block of source pixels it covers. Only the target is
// clipped, so part must lie within the image.
void ContactSheet::DrawImage(const Engine::DecodedImage& image, const Frame& frame, const Frame& part) {
    for (int row = 0; row < frame.height; ++row) {
        int fromY = part.top + row * part.height / frame.height;
        int toY = std::max(fromY + 1, part.top + (row + 1) * part.height / frame.height);
        for (int column = 0; column < frame.width; ++column) {
            int fromX = part.left + column * part.width / frame.width;
            // Shrinking 10 columns to 4 gives the blocks 0-2, 2-5, 5-7 and 7-10, ends excluded.
            // When enlarging, the quotients can coincide; the max keeps the block one pixel wide,
            // so count is not zero and source pixels repeat.
            int toX = std::max(fromX + 1, part.left + (column + 1) * part.width / frame.width);
            double r = 0, g = 0, b = 0;
            for (int y = fromY; y < toY; ++y) {
                for (int x = fromX; x < toX; ++x) {
                    Engine::Color32 pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
                    r += pixel.r;
                    g += pixel.g;
                    b += pixel.b;
                }
            }
            double count = static_cast<double>(toY - fromY) * (toX - fromX);
            Blend(frame.left + column, frame.top + row,
                  {static_cast<std::uint8_t>(std::lround(r / count)),
                   static_cast<std::uint8_t>(std::lround(g / count)),
                   static_cast<std::uint8_t>(std::lround(b / count)), 255},
                  1.0f);
        }
    }
}

// An opacity below 1 tints what is already there, and a frame of zero width or height draws
// nothing.
void ContactSheet::FillFrame(const Frame& frame, Engine::Color32 colour, float opacity) {
    for (int row = frame.top; row < frame.top + frame.height; ++row) {
        for (int x = frame.left; x < frame.left + frame.width; ++x) {
            Blend(x, row, colour, opacity);
        }
    }
}

}  // namespace MaskMaker
