#pragma once

#include <cstdint>
#include <vector>

#include "tools/mask_maker/CutPoint.h"
#include "tools/mask_maker/JigsawEdge.h"

namespace MaskMaker {

// The cut of a square picture into side x side tiles: one edge per pair of neighbours, drawn
// from a seed, and straight edges along the picture's border. Cell (x, y) counts x from the
// left and y from the bottom and spans [x, x + 1] x [y, y + 1].
class JigsawCut {
public:
    JigsawCut(int side, std::uint64_t seed);

    int GetSide() const { return m_Side; }
    // The outline of the tile of cell (x, y), counter-clockwise, without repeating its first
    // point. Neighbours share the points of their common edge exactly.
    std::vector<CutPoint> TileOutline(int x, int y) const;
    // The edge on the line y = row between cells (x, row - 1) and (x, row), traced to the
    // right: a positive side reaches up, a tab of the lower tile.
    const JigsawEdge& HorizontalEdge(int x, int row) const;
    // The edge on the line x = column between cells (column - 1, y) and (column, y), traced
    // upwards: a positive side reaches left, a tab of the right tile.
    const JigsawEdge& VerticalEdge(int column, int y) const;

private:
    int m_Side;
    std::vector<JigsawEdge> m_Horizontal;  // [row * side + x]
    std::vector<JigsawEdge> m_Vertical;    // [column * side + y]
};

}  // namespace MaskMaker
