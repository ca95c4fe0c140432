/*
 * Converts between the live board and a PelkoRecordData. Build reads the board's loose list, each
 * tile's links and the tray, and changes nothing on the board. Apply writes a record back in a
 * fixed order: completed tiles, then loose tiles, then links, since a link is accepted only when
 * both of its ends are already on the loose list. Links are rebuilt from the four side ids of each
 * loose tile, not from the group lists that Build also stores.
 */
#include "game/jigsaw/board/PelkoBoardRecord.h"

#include <set>

#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko {

namespace {

// A missing link is stored as -1, which ApplyLinks reads back as "no neighbour" because it skips
// negative ids.
int IdOf(const PZPieceObject* tile) {
    return tile != nullptr ? tile->tileID : -1;
}

// Returns a reference so that one mapping serves both ways: Build writes through it and ApplyLinks
// reads through it. Down leaves the switch and shares the final return, so every path yields a
// field.
int& SideField(RecordIdleTileInfo& info, TileNeighbourDirection direction) {
    switch (direction) {
        case TileNeighbourDirection::Left:
            return info.left;
        case TileNeighbourDirection::Right:
            return info.right;
        case TileNeighbourDirection::Up:
            return info.up;
        case TileNeighbourDirection::Down:
            break;
    }
    return info.down;
}

}  // namespace

std::unique_ptr<PelkoRecordData> PelkoBoardRecord::Build() const {
    auto record = std::make_unique<PelkoRecordData>();
    record->picNameID = m_Board.PicNameID();
    record->mapSize = static_cast<int>(m_Board.MapSizeType());
    if (const auto& runtime = m_Board.RunTimeData()) {
        record->finishedTiles = runtime->FinishedTiles();
    }
    for (const Engine::Ref<PZPieceObject>& held : m_Board.IdleTiles()) {
        const PZPieceObject* tile = held.Get();
        RecordIdleTileInfo info;
        info.id = tile->tileID;
        // Apply starts no tween, so a halfway position would become the resting place. A tile
        // sliding from x = 1 to x = 3 is stored at 3 in whichever frame the record is built.
        info.pos = SVector3(tile->IsInMoveTween() ? tile->GetMoveTweenTargetWorldPos() : tile->GetPosition());
        info.sortingOrder = tile->renderSortingOrder();
        for (TileNeighbourDirection direction : kTileNeighbourDirections) {
            SideField(info, direction) = IdOf(tile->GetLink(direction));
        }
        record->idleTiles.push_back(info);
    }
    AddGroups(*record);
    if (UI::IPelkoTileTray* tray = UI::PelkoUIUtil::GetTray()) {
        if (std::optional<std::vector<int>> remain = tray->GetUIRemainList()) {
            record->uiTileArray = std::move(*remain);
        }
    }
    return record;
}

// The whole group is marked visited when its first member is met, so it is stored once. With 4 and
// 5 linked and 6 alone, the result is one entry holding 4 and 5.
void PelkoBoardRecord::AddGroups(PelkoRecordData& record) const {
    std::vector<PZPieceObject*> visited;
    for (const Engine::Ref<PZPieceObject>& held : m_Board.IdleTiles()) {
        PZPieceObject* tile = held.Get();
        if (std::find(visited.begin(), visited.end(), tile) != visited.end()) {
            continue;
        }
        std::vector<PZPieceObject*> group = PelkoTileLinks::CollectGroup(tile);
        visited.insert(visited.end(), group.begin(), group.end());
        if (group.size() < 2) {
            continue;
        }
        RecordIdleTileLinkInfo entry;
        for (const PZPieceObject* member : group) {
            entry.ids.push_back(member->tileID);
        }
        record.idleTileLinks.push_back(std::move(entry));
    }
}

void PelkoBoardRecord::Apply(const PelkoRecordData& record) {
    ApplyFinished(record);
    ApplyIdle(record);
    ApplyLinks(record);
    m_Board.ReSortFrontTiles();
}

void PelkoBoardRecord::ApplyFinished(const PelkoRecordData& record) {
    std::set<int> seen;
    for (int id : record.finishedTiles) {
        PZPieceObject* tile = m_Board.GetTileObject(id);
        if (tile == nullptr || !seen.insert(id).second) {
            continue;
        }
        tile->Show();
        m_Board.SetTileToCompletedRenderOrder(tile);
        tile->SetIsCompleted(true);
    }
}

void PelkoBoardRecord::ApplyIdle(const PelkoRecordData& record) {
    for (const RecordIdleTileInfo& info : record.idleTiles) {
        PZPieceObject* tile = m_Board.GetTileObject(info.id);
        // A tile joins the loose list at the end of this loop body, so a second entry with the
        // same id is caught here. An id listed as both finished and loose ends up loose, because
        // this later pass clears the completed flag.
        if (tile == nullptr || m_Board.IsIdle(tile)) {
            continue;
        }
        tile->SetIsCompleted(false);
        tile->Show();
        tile->SetPosition(info.pos.ToVec3());
        tile->SetRenderSortingLayerName(PelkoBoardCtrl::kFrontLayer);
        tile->SetRenderSortingOrder(info.sortingOrder);
        m_Board.IdleTiles().emplace_back(tile);
    }
}

void PelkoBoardRecord::ApplyLinks(const PelkoRecordData& record) {
    for (const RecordIdleTileInfo& info : record.idleTiles) {
        PZPieceObject* tile = m_Board.GetTileObject(info.id);
        if (tile == nullptr || !m_Board.IsIdle(tile)) {
            continue;
        }
        auto neighbours = m_Board.GetNeighbourTile(tile);
        // SideField needs a non-const object, so the sides are read from a copy of the entry.
        RecordIdleTileInfo sides = info;
        for (TileNeighbourDirection direction : kTileNeighbourDirections) {
            int id = SideField(sides, direction);
            PZPieceObject* neighbour = neighbours[static_cast<std::size_t>(direction)];
            // Only the true grid neighbour on that side, and only a loose one, is linked.
            if (id < 0 || neighbour == nullptr || neighbour->tileID != id || !m_Board.IsIdle(neighbour)) {
                continue;
            }
            // A pair recorded on both sides reaches LinkTile twice, once from each end.
            PelkoTileLinks::LinkTile(tile, neighbour, direction);
        }
    }
}

}  // namespace KestinGame::Pelko
