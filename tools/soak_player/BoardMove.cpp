/*
 * Looks at the board's current state and writes the next move as one line of drag script. Next
 * prefers a loose tile that can complete at once, then a tile from the tray, and last a loose tile
 * that cannot complete yet. It moves nothing itself, so the caller has to play the line before
 * asking again. The random generator is used for tray moves alone.
 */
#include "tools/soak_player/BoardMove.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "tools/jigsaw_driver/BoardPoints.h"

namespace SoakPlayer {

using Engine::Vector2;
using JigsawDriver::BoardPoints;
using KestinGame::Pelko::PelkoBoardCtrl;
using KestinGame::Pelko::PZPieceObject;

namespace {

constexpr float kDragSeconds = 0.3f;
// A tile lying at home completes once moved this little.
constexpr float kNudge = 12.0f;
// How far from home a tile is dropped "near" it, and how often.
constexpr float kNearDistance = 40.0f;
constexpr float kNearChance = 0.2f;

// The line carries start, end and duration, and ends in a newline.
std::string Drag(Vector2 from, Vector2 to) {
    std::ostringstream line;
    line << "drag " << from.x << " " << from.y << " " << to.x << " " << to.y << " " << kDragSeconds << "\n";
    return line.str();
}

}  // namespace

// An edge tile can complete by itself; an inner one needs a completed neighbour. Neighbour entries
// may be null and are skipped.
bool BoardMove::CanComplete(const PelkoBoardCtrl& board, const PZPieceObject& tile) {
    if (tile.tileInfo().IsEdge()) {
        return true;
    }
    const auto neighbours = board.GetNeighbourTile(&tile);
    return std::any_of(neighbours.begin(), neighbours.end(), [](const PZPieceObject* neighbour) {
        return neighbour != nullptr && neighbour->IsCompleted();
    });
}

std::vector<int> BoardMove::Completed(const PelkoBoardCtrl& board) {
    std::vector<int> completed;
    for (const auto& tile : board.AllTiles()) {
        if (tile && tile->IsCompleted()) {
            completed.push_back(tile->tileID);
        }
    }
    return completed;
}

// True when no tile is in a move tween; empty entries are skipped, and a board without tiles
// counts as settled.
bool BoardMove::Settled(const PelkoBoardCtrl& board) {
    return std::none_of(board.AllTiles().begin(), board.AllTiles().end(),
                        [](const auto& tile) { return tile && tile->IsInMoveTween(); });
}

// Returns an empty string when there is nothing to move. The first suitable loose tile is taken,
// in the board's order.
std::string BoardMove::Next(const PelkoBoardCtrl& board, std::mt19937& random) {
    for (const auto& tile : board.IdleTiles()) {
        if (tile && !tile->IsCompleted() && CanComplete(board, *tile)) {
            const Vector2 at = BoardPoints::At(board, *tile);
            Vector2 home = BoardPoints::Home(board, tile->tileID);
            // A drag to a home this close would hardly move the tile, so it goes a fixed step to
            // the right instead: from x = 100 with home at 105 it is dropped at 112, 7 away from
            // home.
            if (std::hypot(home.x - at.x, home.y - at.y) < kNudge) {
                home = at + Vector2(kNudge, 0.0f);
            }
            return Drag(at, home);
        }
    }
    std::string move = FromTray(board, random);
    if (move.empty() && !board.IdleTiles().empty() && board.IdleTiles().front()) {
        // Only loose tiles that cannot complete yet are left: one is moved home anyway.
        const PZPieceObject& tile = *board.IdleTiles().front();
        move = Drag(BoardPoints::At(board, tile), BoardPoints::Home(board, tile.tileID));
    }
    return move;
}

// Drags the first tile showing in the tray to its home or, at times, beside it. Empty when there
// is no tray, no tile in it or no object for the tile.
std::string BoardMove::FromTray(const PelkoBoardCtrl& board, std::mt19937& random) {
    auto* tray = KestinGame::Pelko::UI::ScrollDragOutCtrl::Instance();
    if (tray == nullptr) {
        return {};
    }
    const std::vector<int> order = tray->GetTileIDArray(false);
    if (order.empty()) {
        return {};
    }
    // The index is brought into range, so -1 picks the first tile and one past the end the last.
    // The empty check above must come first, since clamp needs an upper bound of at least 0.
    const auto first = static_cast<std::size_t>(
        std::clamp(tray->GetFirstShowItemIndex(), 0, static_cast<int>(order.size()) - 1));
    if (board.GetTileObject(order[first]) == nullptr) {
        return {};
    }
    Vector2 target = BoardPoints::Home(board, order[first]);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (unit(random) < kNearChance) {
        // A second draw picks the direction of the miss: angle 0 drops the tile 40 to the right of
        // home.
        const float angle = unit(random) * 6.2831853f;
        target = target + Vector2(std::cos(angle), std::sin(angle)) * kNearDistance;
    }
    // The press point is worked out from the target, so the target has to be final by now.
    return Drag(BoardPoints::TrayPress(target), target);
}

}  // namespace SoakPlayer
