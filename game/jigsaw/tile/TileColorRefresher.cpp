/*
 * Gathers the tiles queued during a frame and, through a frame hook held from constructor to
 * destructor, has those still alive write their colours when the frame ends.
 */
#include "game/jigsaw/tile/TileColorRefresher.h"

#include "game/jigsaw/tile/PZPieceObject.h"

namespace KestinGame::Pelko {

TileColorRefresher::TileColorRefresher()
    : m_Runtime(Engine::Runtime::Current()),
      m_Hook(m_Runtime.AddFrameHook(Engine::FramePhase::EndOfFrame, [this] { ApplyQueued(); })) {}

TileColorRefresher::~TileColorRefresher() {
    m_Runtime.RemoveFrameHook(m_Hook);
}

TileColorRefresher& TileColorRefresher::Current() {
    return Engine::Runtime::Current().GetService<TileColorRefresher>();
}

void TileColorRefresher::Queue(PZPieceObject* tile) {
    m_Queued.emplace_back(tile);
}

void TileColorRefresher::ApplyQueued() {
    std::vector<Engine::Ref<PZPieceObject>> queued;
    // Swapping first leaves the member empty, so a tile queued during the loop joins the next
    // batch instead of invalidating this iteration.
    queued.swap(m_Queued);
    for (const Engine::Ref<PZPieceObject>& tile : queued) {
        if (PZPieceObject* alive = tile.Get()) {
            alive->ApplyColorIfDirty();
        }
    }
}

}  // namespace KestinGame::Pelko
