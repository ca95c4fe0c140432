#pragma once

#include <vector>

#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/tile/TileNeighbourDirection.h"

namespace KestinGame::Pelko {

// The links between loose tiles: always both ways, a group being a tile with every tile reached
// through links.
class PelkoTileLinks {
public:
    // Links the pair on the source's side `direction` (the target gets the opposite side).
    static void LinkTile(PZPieceObject* source, PZPieceObject* target, TileNeighbourDirection direction);
    // Takes every link of the tile away, on both sides.
    static void UnlinkTile(PZPieceObject* tile);
    // Appends every tile reached from the source through links that the list does not hold yet,
    // depth first, trying left, right, up, down at each tile. Put the source in first.
    static void GetAllLinkedTile(PZPieceObject* source, std::vector<PZPieceObject*>& group);
    // The tile followed by its linked tiles in walk order.
    static std::vector<PZPieceObject*> CollectGroup(PZPieceObject* tile);
};

}  // namespace KestinGame::Pelko
