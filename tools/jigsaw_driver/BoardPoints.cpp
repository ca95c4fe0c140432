/*
 * Converts positions on the board to the canvas units of input scripts, going from world to screen
 * to canvas, so that a script's points do not depend on the screen's size.
 */
#include "tools/jigsaw_driver/BoardPoints.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScriptRunner.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace JigsawDriver {

using Engine::Vector2;

namespace {

// The first icon of the tray: its slot's centre in canvas units.
constexpr float kFirstSlotX = 120.0f;
constexpr float kSlotHalfHeight = 120.0f;
// The left part of the first icon, still on it.
constexpr float kFirstSlotLeft = 50.0f;

}  // namespace

Vector2 BoardPoints::ToCanvas(Vector2 screen) {
    const Engine::Vector2Int size = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    // Each axis is scaled by itself: on a 540 x 960 screen, (270, 480) becomes (540, 960).
    return {screen.x * Engine::InputScriptRunner::kCanvasWidth / static_cast<float>(size.x),
            screen.y * Engine::InputScriptRunner::kCanvasHeight / static_cast<float>(size.y)};
}

// Uses the place where the tile belongs, wherever it lies now; the board must have a tile object
// for the id.
Vector2 BoardPoints::Home(const KestinGame::Pelko::PelkoBoardCtrl& board, int tileId) {
    return ToCanvas(board.WorldPosToScreenPos(board.GetTileObject(tileId)->CompletedPosition()));
}

Vector2 BoardPoints::At(const KestinGame::Pelko::PelkoBoardCtrl& board,
                        const KestinGame::Pelko::PZPieceObject& tile) {
    return ToCanvas(board.WorldPosToScreenPos(tile.GetTransform()->GetPosition()));
}

Vector2 BoardPoints::TrayPress(Vector2 target) {
    // A tray 300 units high gives y 180.
    const float y = KestinGame::Pelko::UI::PelkoUIUtil::GetJigsawGameBottomHeight() - kSlotHalfHeight;
    // A target at x 900 is pressed at 120, the slot's centre, and one at 80 is pressed at 80.
    return {std::clamp(target.x, kFirstSlotLeft, kFirstSlotX), y};
}

}  // namespace JigsawDriver
