#pragma once

#include <vector>

namespace KestinGame::Pelko {

// Tiles chosen in the multi-select panel, to lay out on the table.
struct CallMultiSpawnTilesArgs {
    std::vector<int> tileIDs;
};

}  // namespace KestinGame::Pelko
