#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

namespace KestinGame::Pelko::UI {

// What the board and its touch handler ask of the tile tray of the game view.
class IPelkoTileTray {
public:
    virtual ~IPelkoTileTray() = default;
    // Whether the screen point lies over the tray's strip.
    virtual bool CheckSreenPosIsInContent(Engine::Vector2 screenPos) = 0;
    // Takes the tile back into the tray at the screen point; false when it does not.
    virtual bool TryToPutDownTileToList(Engine::Vector2 screenPos, int tileId) = 0;
    // Every tile id in the tray, in tray order (hidden ones included); none while the game view
    // is not shown.
    virtual std::optional<std::vector<int>> GetUIRemainList() = 0;
    // Whether a finger is dragging this tile out of the tray (it lies on the table under it).
    virtual bool IsDraggingTile(int tileId) = 0;
};

}  // namespace KestinGame::Pelko::UI
