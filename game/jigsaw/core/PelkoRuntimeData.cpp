/*
 * Tracks where each tile id is by moving it between three lists, and derives the counts and the
 * progress from the list sizes. InitData has to run before the move events, as it clears whatever
 * the lists held.
 */
#include "game/jigsaw/core/PelkoRuntimeData.h"

#include <algorithm>

namespace KestinGame::Pelko {

namespace {

void Remove(std::vector<int>& list, int tileId) {
    std::erase(list, tileId);
}

}  // namespace

void PelkoRuntimeData::InitData(std::span<const int> allTiles, const std::function<bool(int)>& isCompleted,
                                std::span<const int> idleTiles) {
    m_RemainTiles.clear();
    m_IdleTiles.clear();
    m_FinishedTiles.clear();
    for (int id : allTiles) {
        if (isCompleted(id)) {
            m_FinishedTiles.push_back(id);
        } else if (std::find(idleTiles.begin(), idleTiles.end(), id) == idleTiles.end()) {
            m_RemainTiles.push_back(id);
        }
    }
    // Copied as given, so idleTiles must hold no completed id: it would stand in two lists and
    // count twice.
    m_IdleTiles.assign(idleTiles.begin(), idleTiles.end());
}

void PelkoRuntimeData::OnSpawnTile(int tileId) {
    Remove(m_RemainTiles, tileId);
    m_IdleTiles.push_back(tileId);
}

// The id joins the end of the tray, not its former place.
void PelkoRuntimeData::OnDiscardTile(int tileId) {
    Remove(m_IdleTiles, tileId);
    m_RemainTiles.push_back(tileId);
}

// The tile may come from the tray or the table, so it is removed from both. Report a tile's
// completion once, since the id is appended without a check.
void PelkoRuntimeData::OnCompleteTile(int tileId) {
    Remove(m_RemainTiles, tileId);
    Remove(m_IdleTiles, tileId);
    m_FinishedTiles.push_back(tileId);
}

int PelkoRuntimeData::TotalRemainTilesCount() const {
    return static_cast<int>(m_RemainTiles.size() + m_IdleTiles.size());
}

int PelkoRuntimeData::TotalTilesCount() const {
    return TotalRemainTilesCount() + static_cast<int>(m_FinishedTiles.size());
}

float PelkoRuntimeData::CalcJigsawProgress() const {
    int total = TotalTilesCount();
    // With 9 of 36 tiles completed this is 0.25; empty lists give 0 instead of a division by zero.
    return total == 0 ? 0.0f : static_cast<float>(m_FinishedTiles.size()) / static_cast<float>(total);
}

}  // namespace KestinGame::Pelko
