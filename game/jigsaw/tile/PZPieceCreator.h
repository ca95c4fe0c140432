#pragma once

#include <vector>

#include "game/jigsaw/tile/PZPieceInfo.h"

namespace KestinGame::Pelko {

// Builds the cells of a countX x countY grid.
class PZPieceCreator {
public:
    PZPieceCreator(int countX, int countY);

    // Fills the grid row by row (y outside, x inside) with the cell (x, y) at [x, y].
    PZPieceCreator& Generate();
    const PZPieceInfo& GetTile(int x, int y) const;
    // The cells in generation order: index x + y * countX.
    const std::vector<PZPieceInfo>& GetResult() const { return m_TileInfos; }
    int GetCountX() const { return m_CountX; }
    int GetCountY() const { return m_CountY; }

private:
    int m_CountX;
    int m_CountY;
    std::vector<PZPieceInfo> m_TileInfos;
};

}  // namespace KestinGame::Pelko
