#pragma once

namespace KestinGame::Pelko {

// A hint shows a tile.
struct PelkoHintTileArgs {
    int tileID = 0;
};

}  // namespace KestinGame::Pelko
