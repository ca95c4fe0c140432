#pragma once

namespace KestinGame::Pelko {

// One cell of the grid: x to the right, y upwards from the bottom row.
struct PZPieceInfo {
    int x = 0;
    int y = 0;

    // The tile id x + y * L (L is KGameSettings::LineCount).
    int GetIndex() const;
    // The mask sprite's index: sprites are stored row by row from the top row.
    int GetSpriteIndex() const;
    bool IsEdge() const;
};

}  // namespace KestinGame::Pelko
