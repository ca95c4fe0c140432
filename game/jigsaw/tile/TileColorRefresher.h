#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace KestinGame::Pelko {

class PZPieceObject;

// Applies the vertex colours of tiles whose colour changed, once at the end of each frame, however
// often the colour changed in it. A service of the running engine.
class TileColorRefresher {
public:
    TileColorRefresher();
    ~TileColorRefresher();
    TileColorRefresher(const TileColorRefresher&) = delete;
    TileColorRefresher& operator=(const TileColorRefresher&) = delete;

    // The running engine's refresher.
    static TileColorRefresher& Current();
    // Applies the tile's colour at the end of this frame.
    void Queue(PZPieceObject* tile);

private:
    void ApplyQueued();

    Engine::Runtime& m_Runtime;
    Engine::Runtime::HookId m_Hook;
    std::vector<Engine::Ref<PZPieceObject>> m_Queued;
};

}  // namespace KestinGame::Pelko
