#pragma once

#include <random>
#include <string>
#include <vector>

namespace KestinGame::Pelko {
class PelkoBoardCtrl;
class PZPieceObject;
}  // namespace KestinGame::Pelko

namespace SoakPlayer {

// Moves on the running board as input-script lines: a loose tile that may complete now is dragged
// home; otherwise the tray's first icon is dragged to its tile's home, or now and then near it.
class BoardMove {
public:
    // Empty when no tile is left to move.
    static std::string Next(const KestinGame::Pelko::PelkoBoardCtrl& board, std::mt19937& random);
    static std::vector<int> Completed(const KestinGame::Pelko::PelkoBoardCtrl& board);
    // No tile is moving.
    static bool Settled(const KestinGame::Pelko::PelkoBoardCtrl& board);

private:
    // An edge tile, or one beside a completed tile, completes when dropped home.
    static bool CanComplete(const KestinGame::Pelko::PelkoBoardCtrl& board,
                            const KestinGame::Pelko::PZPieceObject& tile);
    static std::string FromTray(const KestinGame::Pelko::PelkoBoardCtrl& board, std::mt19937& random);
};

}  // namespace SoakPlayer
