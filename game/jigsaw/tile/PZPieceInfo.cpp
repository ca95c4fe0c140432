/*
 * Derives a cell's indices and edge test from the current KGameSettings::LineCount, taken as the
 * side of a square grid.
 */
#include "game/jigsaw/tile/PZPieceInfo.h"

#include "game/jigsaw/core/KGameSettings.h"

namespace KestinGame::Pelko {

int PZPieceInfo::GetIndex() const {
    return x + y * KGameSettings::LineCount;
}

// With a side of 6, cell (2, 1) gives 2 + 4 * 6 = 26.
int PZPieceInfo::GetSpriteIndex() const {
    int side = KGameSettings::LineCount;
    return x + (side - 1 - y) * side;
}

bool PZPieceInfo::IsEdge() const {
    int side = KGameSettings::LineCount;
    return x == 0 || y == 0 || x == side - 1 || y == side - 1;
}

}  // namespace KestinGame::Pelko
