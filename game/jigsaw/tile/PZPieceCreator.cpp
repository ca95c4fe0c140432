/*
 * Lays the grid out as one flat array, row after row. Negative counts become 0 and give an empty
 * grid, and until Generate runs every cell reads (0, 0).
 */
#include "game/jigsaw/tile/PZPieceCreator.h"

#include <algorithm>

namespace KestinGame::Pelko {

PZPieceCreator::PZPieceCreator(int countX, int countY)
    : m_CountX(std::max(0, countX)),
      m_CountY(std::max(0, countY)),
      m_TileInfos(static_cast<std::size_t>(m_CountX) * static_cast<std::size_t>(m_CountY)) {}

PZPieceCreator& PZPieceCreator::Generate() {
    for (int y = 0; y < m_CountY; ++y) {
        for (int x = 0; x < m_CountX; ++x) {
            m_TileInfos[static_cast<std::size_t>(x + y * m_CountX)] = PZPieceInfo{x, y};
        }
    }
    return *this;
}

// The cell must lie inside the grid; with 6 columns, (2, 1) reads element 8.
const PZPieceInfo& PZPieceCreator::GetTile(int x, int y) const {
    return m_TileInfos[static_cast<std::size_t>(x + y * m_CountX)];
}

}  // namespace KestinGame::Pelko
