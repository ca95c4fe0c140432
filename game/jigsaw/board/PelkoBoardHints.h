#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/jigsaw/tile/PZPieceObject.h"

namespace KestinGame::Pelko {

class PelkoBoardCtrl;

// Hints: the next tile of a fixed order flies home with its loose group, or out of the tray.
class PelkoBoardHints {
public:
    static constexpr float kCameraResetSeconds = 0.2f;
    static constexpr float kHintSeconds = 0.4f;

    explicit PelkoBoardHints(PelkoBoardCtrl& board) : m_Board(board) {}

    // Hints the next tile of the order that is not completed, moving or locked; false for none,
    // and while the board is not in play.
    bool Hint();
    // Whether a hint would show now: what the game view checks before it spends one.
    bool CanHint() const { return NextHintTile() != nullptr; }
    // Hints that tile; false for none, a completed or a moving one.
    bool HintWithId(int tileId);
    // Builds the order of the current replay mode over the board's tiles.
    void PrepareHintTileOrder();
    void Clear() { m_HintOrderTileList.clear(); }
    int HintAniCount() const { return hintAniCount; }
    const std::vector<Engine::Ref<PZPieceObject>>& Order() const { return m_HintOrderTileList; }

private:
    PZPieceObject* NextHintTile() const;
    // Returns the camera to its full view first when it needs to, then hints.
    void HintTile(PZPieceObject* tile);
    void _DoHint(PZPieceObject* tile);

    PelkoBoardCtrl& m_Board;
    std::vector<Engine::Ref<PZPieceObject>> m_HintOrderTileList;
    int hintAniCount = 0;
};

}  // namespace KestinGame::Pelko
