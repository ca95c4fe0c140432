#pragma once

#include <vector>

#include "game/jigsaw/core/PelkoReplayMode.h"
#include "game/jigsaw/tile/PZPieceObject.h"

namespace KestinGame::Pelko {

// The order in which hints complete the tiles of an L x L board.
class PelkoHintOrder {
public:
    // The tiles in hint order for the replay mode. Normal play: the border clockwise from the
    // top-left corner, then the interior nearest the top-left tile first. recorded is the list of
    // ids the recording mode kept for the puzzle, if any.
    static std::vector<PZPieceObject*> Build(std::vector<PZPieceObject*> tiles, int side,
                                             PelkoReplayMode mode, const std::vector<int>* recorded);
    // Exchanges two entries; nothing when either index lies outside or both are equal.
    static void Swap(std::vector<PZPieceObject*>& list, int a, int b);

private:
    static std::vector<PZPieceObject*> BorderFirst(std::vector<PZPieceObject*> tiles, int side);
    static std::vector<PZPieceObject*> EdgeTurns(std::vector<PZPieceObject*> tiles, int side);
    static std::vector<PZPieceObject*> RecordedFirst(std::vector<PZPieceObject*> tiles, int side,
                                                     const std::vector<int>* recorded);
    // Sorts the range by the squared distance of each home from the point, nearest or farthest first.
    static void SortByDistance(std::vector<PZPieceObject*>::iterator begin,
                               std::vector<PZPieceObject*>::iterator end, Engine::Vector3 point,
                               bool farthestFirst);
};

}  // namespace KestinGame::Pelko
