#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/JsonRecord.h"
#include "game/jigsaw/core/RecordIdleTileInfo.h"
#include "game/jigsaw/core/RecordIdleTileLinkInfo.h"

namespace KestinGame::Pelko {

// The saved progress of one picture: completed tiles, loose tiles and the tray order.
struct PelkoRecordData {
    int dataVersion = 1;
    std::string picNameID;
    // The grid size (PelkoMapSizeType value).
    int mapSize = 0;
    std::vector<int> finishedTiles;
    std::vector<RecordIdleTileInfo> idleTiles;
    std::vector<RecordIdleTileLinkInfo> idleTileLinks;
    // The ids still in the tray, in tray order; empty when no tray was shown at save time.
    std::vector<int> uiTileArray;

    KAVO_JSON_RECORD(PelkoRecordData, dataVersion, picNameID, mapSize, finishedTiles, idleTiles,
                     idleTileLinks, uiTileArray)
};

}  // namespace KestinGame::Pelko
