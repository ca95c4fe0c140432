#pragma once

#include "engine/math/Vector2.h"

namespace KestinGame::Pelko {
class PelkoBoardCtrl;
class PZPieceObject;
}  // namespace KestinGame::Pelko

namespace JigsawDriver {

// Points of the game view in input-script canvas units (1080 x 1920): where a tile lies and where
// it belongs on the board, and where a drag out of the tray presses on its first icon.
class BoardPoints {
public:
    static Engine::Vector2 Home(const KestinGame::Pelko::PelkoBoardCtrl& board, int tileId);
    static Engine::Vector2 At(const KestinGame::Pelko::PelkoBoardCtrl& board,
                              const KestinGame::Pelko::PZPieceObject& tile);
    // On the tray's first icon, pressed no further right than the target: a drag to the left
    // would scroll the strip on.
    static Engine::Vector2 TrayPress(Engine::Vector2 target);
    static Engine::Vector2 ToCanvas(Engine::Vector2 screen);
};

}  // namespace JigsawDriver
