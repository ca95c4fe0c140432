#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "tools/mask_maker/JigsawCut.h"

namespace MaskMaker {

// The masks of one cut laid out as one atlas image: cell (x, y) of the grid at column x and row
// y from the bottom, so the image shows the puzzle as it is laid. Each mask is white with the
// tile's coverage in alpha; the sprite list runs in sprite-index order, x + (side - 1 - y) * side
// (rows from the top).
class MaskAtlas {
public:
    // cellSize: pixels of a cell with its tabs; innerSize: without them (same parity).
    static MaskAtlas Make(const JigsawCut& cut, int cellSize, int innerSize, const std::string& name);

    // The coverage of the tile of cell (x, y) as cellSize x cellSize values, rows from the bottom.
    static std::vector<float> TileCoverage(const JigsawCut& cut, int x, int y, int cellSize, int innerSize);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    // Rows from the top, as the image codec takes them.
    const std::vector<Engine::Color32>& GetPixels() const { return m_Pixels; }
    // The rectangles file the engine's sprite atlas loader reads.
    const std::string& GetSpriteList() const { return m_SpriteList; }
    std::vector<std::uint8_t> EncodePng() const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Engine::Color32> m_Pixels;
    std::string m_SpriteList;
};

}  // namespace MaskMaker
