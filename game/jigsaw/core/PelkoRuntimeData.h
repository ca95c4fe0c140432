#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/jigsaw/core/IPelkoRuntimeData.h"

namespace KestinGame::Pelko {

// The tile-id lists of a running puzzle: each id is in exactly one of the tray, the table and
// the completed list. The board keeps it as tiles move.
class PelkoRuntimeData final : public IPelkoRuntimeData {
public:
    // Fills the lists: completed tiles of allTiles (in their order) to the completed list, tiles
    // that are not in idleTiles to the tray, then idleTiles in their order to the table.
    void InitData(std::span<const int> allTiles, const std::function<bool(int)>& isCompleted,
                  std::span<const int> idleTiles);
    // A tile left the tray for the table.
    void OnSpawnTile(int tileId);
    // A tile went back from the table into the tray.
    void OnDiscardTile(int tileId);
    // A tile was completed.
    void OnCompleteTile(int tileId);

    const std::vector<int>& RemainTiles() const override { return m_RemainTiles; }
    const std::vector<int>& IdleTiles() const { return m_IdleTiles; }
    const std::vector<int>& FinishedTiles() const override { return m_FinishedTiles; }
    int TotalRemainTilesCount() const override;
    int TotalTilesCount() const override;
    float CalcJigsawProgress() const override;

private:
    std::vector<int> m_RemainTiles;
    std::vector<int> m_IdleTiles;
    std::vector<int> m_FinishedTiles;
};

}  // namespace KestinGame::Pelko
