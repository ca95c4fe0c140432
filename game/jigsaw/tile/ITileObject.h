#pragma once

#include "engine/math/Vector2.h"

namespace KestinGame::Pelko {

// What the tray drives of a tile it took out: follow the finger, be put down, go back.
class ITileObject {
public:
    virtual ~ITileObject() = default;
    // Puts the tile under the screen point.
    virtual void SetPosOnScreenPos(Engine::Vector2 screenPos) = 0;
    // Hands the tile to the put-down rule.
    virtual void Putdown() = 0;
    // Sends the tile back into the tray.
    virtual void Discard() = 0;
};

}  // namespace KestinGame::Pelko
