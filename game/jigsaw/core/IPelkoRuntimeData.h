#pragma once

#include <vector>

#include "framework/core/events/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// The tile-id lists of a running puzzle as its listeners see them (read only).
class IPelkoRuntimeData {
public:
    virtual ~IPelkoRuntimeData() = default;
    // The ids still in the tray.
    virtual const std::vector<int>& RemainTiles() const = 0;
    // The completed ids, in the order they were completed.
    virtual const std::vector<int>& FinishedTiles() const = 0;
    // Tray and table counts together.
    virtual int TotalRemainTilesCount() const = 0;
    // Tray, table and completed counts together.
    virtual int TotalTilesCount() const = 0;
    // Completed count over the total; 0 for a puzzle without tiles.
    virtual float CalcJigsawProgress() const = 0;
};

}  // namespace KestinGame::Pelko
