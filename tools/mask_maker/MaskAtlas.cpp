/*
 * Draws every tile of a jigsaw cut into one square image and builds the matching list of sprite
 * rectangles. For each sprite index, Make asks TileCoverage for an anti-aliased mask, copies it
 * into the alpha of that tile's cell and appends the cell's rectangle, so pixels and list share
 * one order. Two vertical directions meet here: the cut, the coverage and the rectangles count
 * from the bottom, while the stored pixels count from the top.
 */
#include "tools/mask_maker/MaskAtlas.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"
#include "tools/mask_maker/CoverageRaster.h"

namespace MaskMaker {

// The outline comes in tile units on the whole board. Scaling by innerSize and subtracting the
// origin puts the tile's square tab pixels inside the cell on each side. With cellSize 200,
// innerSize 100 and x = 2, tab is 50 and originX is 150, so the corner at 2.0 lands on pixel 50.
std::vector<float> MaskAtlas::TileCoverage(const JigsawCut& cut, int x, int y, int cellSize, int innerSize) {
    int tab = (cellSize - innerSize) / 2;
    double originX = static_cast<double>(x) * innerSize - tab;
    double originY = static_cast<double>(y) * innerSize - tab;
    std::vector<CutPoint> outline = cut.TileOutline(x, y);
    for (CutPoint& point : outline) {
        point = {point.x * innerSize - originX, point.y * innerSize - originY};
    }
    CoverageRaster raster(cellSize, cellSize);
    raster.AddPolygon(outline);
    return raster.Resolve();
}

MaskAtlas MaskAtlas::Make(const JigsawCut& cut, int cellSize, int innerSize, const std::string& name) {
    int side = cut.GetSide();
    MaskAtlas atlas;
    atlas.m_Width = side * cellSize;
    atlas.m_Height = side * cellSize;
    // The loop below sets alpha alone, so the white for the whole image, clear pixels included,
    // comes from this fill.
    atlas.m_Pixels.assign(static_cast<std::size_t>(atlas.m_Width) * atlas.m_Height,
                          Engine::Color32{255, 255, 255, 0});
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (int index = 0; index < side * side; ++index) {
        int x = index % side;
        // Index 0 is the top-left tile although y counts upwards: with side 3, index 5 gives x = 2
        // and y = 3 - 1 - 1 = 1.
        int y = side - 1 - index / side;
        std::vector<float> coverage = TileCoverage(cut, x, y, cellSize, innerSize);
        for (int row = 0; row < cellSize; ++row) {
            // Flips to top-first rows: with side 3 and cellSize 100, row 99 of y = 2 goes to image
            // row 299 - 299 = 0.
            int imageRow = atlas.m_Height - 1 - (y * cellSize + row);
            Engine::Color32* line =
                &atlas.m_Pixels[static_cast<std::size_t>(imageRow) * atlas.m_Width + x * cellSize];
            for (int column = 0; column < cellSize; ++column) {
                float value = coverage[static_cast<std::size_t>(row) * cellSize + column];
                line[column].a = static_cast<std::uint8_t>(std::lround(value * 255.0f));
            }
        }
        sprites.push_back({{"name", name + "_" + std::to_string(index)},
                           {"x", x * cellSize},
                           {"y", y * cellSize},
                           {"w", cellSize},
                           {"h", cellSize}});
    }
    // One sprite a line keeps the file small and readable.
    std::string list = "{\"pixelsPerUnit\": " + std::to_string(cellSize) + ", \"sprites\": [\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The last entry gets no comma, since JSON does not allow a trailing one.
        list += "  " + sprites[i].dump() + (i + 1 < sprites.size() ? ",\n" : "\n");
    }
    atlas.m_SpriteList = list + "]}\n";
    return atlas;
}

std::vector<std::uint8_t> MaskAtlas::EncodePng() const {
    // White at every alpha: an indexed PNG decodes to the same pixels, several times faster.
    return Engine::ImageCodec::EncodeAlphaPng(m_Pixels.data(), m_Width, m_Height);
}

}  // namespace MaskMaker
