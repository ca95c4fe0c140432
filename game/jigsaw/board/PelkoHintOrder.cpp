/*
 * Puts a board's tiles into a hint sequence. Build passes the list to one path per replay mode.
 * The border, edge and recorded paths bring a list of ids to the front through BringToFront and
 * order the rest by distance; the circle mode orders everything by distance. An id is x + y * side
 * with row 0 at the bottom, so on a 3 x 3 board 6 is the top-left tile and 2 the bottom-right.
 * List entries must not be null.
 */
#include "game/jigsaw/board/PelkoHintOrder.h"

#include <algorithm>

namespace KestinGame::Pelko {

using Engine::Vector3;

namespace {

int IndexOfId(const std::vector<PZPieceObject*>& list, int id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->tileID == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Moves the tiles of the ids, in order, to the front of the list by swaps; returns how many.
int BringToFront(std::vector<PZPieceObject*>& list, const std::vector<int>& ids) {
    // The first `place` entries are settled. An absent id (-1) or a repeat of a settled one is
    // found below `place` and skipped. With tiles 0 1 2 3 and ids 2, 2, 9, 0 the list becomes 2 1
    // 0 3, then 2 0 1 3, and 2 is returned.
    int place = 0;
    for (int id : ids) {
        int found = IndexOfId(list, id);
        if (found >= place) {
            // Swaps disturb the order of the unplaced tiles, so callers sort everything from the
            // returned count on.
            PelkoHintOrder::Swap(list, place, found);
            ++place;
        }
    }
    return place;
}

Vector3 HomeOf(const std::vector<PZPieceObject*>& tiles, int id, Vector3 fallback) {
    int found = IndexOfId(tiles, id);
    return found >= 0 ? tiles[static_cast<std::size_t>(found)]->CompletedPosition() : fallback;
}

}  // namespace

void PelkoHintOrder::Swap(std::vector<PZPieceObject*>& list, int a, int b) {
    auto count = static_cast<int>(list.size());
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) {
        return;
    }
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
}

void PelkoHintOrder::SortByDistance(std::vector<PZPieceObject*>::iterator begin,
                                    std::vector<PZPieceObject*>::iterator end, Vector3 point,
                                    bool farthestFirst) {
    std::stable_sort(begin, end, [point, farthestFirst](const PZPieceObject* a, const PZPieceObject* b) {
        float da = (a->CompletedPosition() - point).SqrMagnitude();
        float db = (b->CompletedPosition() - point).SqrMagnitude();
        if (da != db) {
            return farthestFirst ? da > db : da < db;
        }
        // Tiles often lie equally far from the point; the id settles such ties, so the result does
        // not depend on how earlier swaps left the list.
        return a->tileID < b->tileID;
    });
}

std::vector<PZPieceObject*> PelkoHintOrder::Build(std::vector<PZPieceObject*> tiles, int side,
                                                  PelkoReplayMode mode, const std::vector<int>* recorded) {
    std::sort(tiles.begin(), tiles.end(),
              [](const PZPieceObject* a, const PZPieceObject* b) { return a->tileID < b->tileID; });
    switch (mode) {
        case PelkoReplayMode::None:
            return BorderFirst(std::move(tiles), side);
        case PelkoReplayMode::CircleReplay:
            SortByDistance(tiles.begin(), tiles.end(), Vector3::Zero(), true);
            return tiles;
        case PelkoReplayMode::EdgeReplay:
            return EdgeTurns(std::move(tiles), side);
        case PelkoReplayMode::DiyReplay:
            return RecordedFirst(std::move(tiles), side, recorded);
        default:
            return {};
    }
}

std::vector<PZPieceObject*> PelkoHintOrder::BorderFirst(std::vector<PZPieceObject*> tiles, int side) {
    std::vector<int> border;
    // Each run starts just past the corner where the previous one ended, and the last leaves out
    // both its corners, so no id repeats. Side 3 gives 6 7 8, 5 2, 1 0, 3.
    int top = side - 1;
    for (int x = 0; x < side; ++x) {
        border.push_back(x + top * side);
    }
    for (int y = side - 2; y >= 0; --y) {
        border.push_back(side - 1 + y * side);
    }
    for (int x = side - 2; x >= 0; --x) {
        border.push_back(x);
    }
    for (int y = 1; y <= side - 2; ++y) {
        border.push_back(y * side);
    }
    int placed = BringToFront(tiles, border);
    Vector3 topLeft = HomeOf(tiles, top * side, Vector3::Zero());
    SortByDistance(tiles.begin() + placed, tiles.end(), topLeft, false);
    return tiles;
}

std::vector<PZPieceObject*> PelkoHintOrder::EdgeTurns(std::vector<PZPieceObject*> tiles, int side) {
    // With side 1 both ids are 0, and BringToFront passes over the repeat.
    std::vector<int> edge{0, side * side - 1};
    int right = side - 2;  // right column, going down
    int top = side - 2;    // top row, going left
    int left = 1;          // left column, going up
    int bottom = 1;        // bottom row, going right
    // One tile per side and pass, while that side has any left. The right and top runs go on to
    // index 0 and so take the two remaining corners; the left and bottom runs stop at side - 2.
    // Side 3 gives 0 8, then 5 7 3 1, then 2 6.
    while (right >= 0 || top >= 0 || left <= side - 2 || bottom <= side - 2) {
        if (right >= 0) {
            edge.push_back(side - 1 + right-- * side);
        }
        if (top >= 0) {
            edge.push_back(top-- + (side - 1) * side);
        }
        if (left <= side - 2) {
            edge.push_back(left++ * side);
        }
        if (bottom <= side - 2) {
            edge.push_back(bottom++);
        }
    }
    int placed = BringToFront(tiles, edge);
    SortByDistance(tiles.begin() + placed, tiles.end(), Vector3::Zero(), true);
    return tiles;
}

std::vector<PZPieceObject*> PelkoHintOrder::RecordedFirst(std::vector<PZPieceObject*> tiles, int side,
                                                          const std::vector<int>* recorded) {
    // Null and empty differ: without a list the tiles run outwards from the top-left home, while
    // an empty list places nothing and leaves them all sorted farthest from the origin first.
    if (recorded == nullptr) {
        Vector3 topLeft = HomeOf(tiles, (side - 1) * side, Vector3::Zero());
        SortByDistance(tiles.begin(), tiles.end(), topLeft, false);
        return tiles;
    }
    int placed = BringToFront(tiles, *recorded);
    SortByDistance(tiles.begin() + placed, tiles.end(), Vector3::Zero(), true);
    return tiles;
}

}  // namespace KestinGame::Pelko
