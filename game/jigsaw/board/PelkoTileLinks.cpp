/*
 * Joins loose tiles side by side, parts them again, and walks the joins to gather a group. The
 * links live on the tiles themselves, so a group is worked out afresh on each call from what the
 * tiles point to then.
 */
#include "game/jigsaw/board/PelkoTileLinks.h"

#include <algorithm>

namespace KestinGame::Pelko {

void PelkoTileLinks::LinkTile(PZPieceObject* source, PZPieceObject* target,
                              TileNeighbourDirection direction) {
    if (source == nullptr || target == nullptr || static_cast<int>(direction) < 0 ||
        static_cast<int>(direction) > 3) {
        return;
    }
    source->SetLink(direction, target);
    target->SetLink(Opposite(direction), source);
}

void PelkoTileLinks::UnlinkTile(PZPieceObject* tile) {
    if (tile == nullptr) {
        return;
    }
    for (TileNeighbourDirection direction : kTileNeighbourDirections) {
        if (PZPieceObject* other = tile->GetLink(direction)) {
            // The neighbour's side is cleared only while it still points back here, so a link it
            // holds to another tile survives.
            if (other->GetLink(Opposite(direction)) == tile) {
                other->SetLink(Opposite(direction), nullptr);
            }
            tile->SetLink(direction, nullptr);
        }
    }
}

void PelkoTileLinks::GetAllLinkedTile(PZPieceObject* source, std::vector<PZPieceObject*>& group) {
    if (source == nullptr) {
        return;
    }
    for (TileNeighbourDirection direction : kTileNeighbourDirections) {
        PZPieceObject* linked = source->GetLink(direction);
        // The list doubles as the visited set: this check ends the recursion on loops, such as
        // four tiles joined in a square.
        if (linked != nullptr && std::find(group.begin(), group.end(), linked) == group.end()) {
            group.push_back(linked);
            GetAllLinkedTile(linked, group);
        }
    }
}

std::vector<PZPieceObject*> PelkoTileLinks::CollectGroup(PZPieceObject* tile) {
    std::vector<PZPieceObject*> group;
    if (tile != nullptr) {
        group.push_back(tile);
        GetAllLinkedTile(tile, group);
    }
    return group;
}

}  // namespace KestinGame::Pelko
