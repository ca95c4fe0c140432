#pragma once

#include <functional>
#include <vector>

#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/tile/TileNeighbourDirection.h"

namespace KestinGame::Pelko {

class PelkoBoardCtrl;

// The board's side of the rules of play: completing tiles and groups (and the chain of
// completions that follows), finding and joining a correct loose neighbour, and the highlights.
class PelkoBoardRules {
public:
    static constexpr float kCompleteSeconds = 0.1f;
    static constexpr float kLinkSeconds = 0.1f;

    explicit PelkoBoardRules(PelkoBoardCtrl& board) : m_Board(board) {}

    // Completes the tiles: each moves home; the first one's move ends with the highlight, and
    // every move ends with the finish action. Raises the completion and checks for the end.
    void CompleteTiles(const std::vector<PZPieceObject*>& tiles, float duration, std::function<void()> finish,
                       bool changeDrawOrderNow);
    void CompleteTile(PZPieceObject* tile, float duration, std::function<void()> finish,
                      bool changeDrawOrderNow);
    // Walks the loose list and completes the first group that now may complete.
    void CheckIdleTileCanComplete();
    // The first loose tile in loose-list order that is a grid neighbour of the source and lies
    // within the distance of where the source belongs beside it; null when none.
    PZPieceObject* FineNeighbourIdleTile(PZPieceObject* source, TileNeighbourDirection& direction,
                                         float distance, const std::vector<PZPieceObject*>* exclude) const;
    // A single tile joins the target's group, sliding into place beside it.
    void IdleLinkTileToTile(PZPieceObject* source, PZPieceObject* target, TileNeighbourDirection direction);
    // A group joins the target's group through the one pair source-target.
    void IdleLinkedTilesToTile(PZPieceObject* source, PZPieceObject* target,
                               const std::vector<PZPieceObject*>& group, TileNeighbourDirection direction);
    // The completed tiles among the eight neighbours of the tiles, not among them, each once.
    std::vector<PZPieceObject*> GetAllCompletedNeighboursFromTiles(
        const std::vector<PZPieceObject*>& tiles) const;
    void BlinkConnectedCompletedTiles(const std::vector<PZPieceObject*>& tiles) const;
    void BlinkConnectedIdleTiles(const std::vector<PZPieceObject*>& tiles) const;

private:
    void _DoCompleteTile(PZPieceObject* tile, float duration, std::function<void()> endAction,
                         bool changeDrawOrderNow);
    void RaiseCompleted(std::vector<int> ids);
    // A copy of the tiles as handles, for end actions that run in later frames.
    static std::vector<Engine::Ref<PZPieceObject>> Hold(const std::vector<PZPieceObject*>& tiles);
    static std::vector<PZPieceObject*> Alive(const std::vector<Engine::Ref<PZPieceObject>>& tiles);

    PelkoBoardCtrl& m_Board;
};

}  // namespace KestinGame::Pelko
