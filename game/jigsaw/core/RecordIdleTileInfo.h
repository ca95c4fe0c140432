#pragma once

#include "framework/core/persistence/JsonRecord.h"
#include "game/jigsaw/core/SVector3.h"

namespace KestinGame::Pelko {

// One loose tile of a saved puzzle: where it lies, its drawing order and its linked neighbours
// (-1 where there is none).
struct RecordIdleTileInfo {
    int id = 0;
    SVector3 pos;
    int sortingOrder = 0;
    int left = -1;
    int right = -1;
    int up = -1;
    int down = -1;

    KAVO_JSON_RECORD(RecordIdleTileInfo, id, pos, sortingOrder, left, right, up, down)
};

}  // namespace KestinGame::Pelko
