#pragma once

#include <vector>

#include "framework/core/persistence/JsonRecord.h"

namespace KestinGame::Pelko {

// One linked group of loose tiles: its first tile in the loose order, then the others in the
// order the link walk reached them. Written for readers outside the game; the board restores
// links from the neighbour ids.
struct RecordIdleTileLinkInfo {
    std::vector<int> ids;

    KAVO_JSON_RECORD(RecordIdleTileLinkInfo, ids)
};

}  // namespace KestinGame::Pelko
