#pragma once

#include <vector>

namespace KestinGame::Pelko {

// The tiles completed in one step, in completion order.
struct TileCompletedArgs {
    std::vector<int> tileIDs;
};

}  // namespace KestinGame::Pelko
