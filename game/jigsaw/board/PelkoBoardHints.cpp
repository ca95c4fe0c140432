/*
 * Chooses a tile to hint and has the board's rules complete it. PrepareHintTileOrder fills the
 * order list from the board's tiles; Hint scans that list, while HintWithId looks its tile up
 * directly. Both then go through HintTile, which may first wait for the camera to reset, and end
 * in _DoHint, where loose and tray tiles take different paths. Each path raises hintAniCount
 * before the flight and lowers it in the finish callback.
 */
#include "game/jigsaw/board/PelkoBoardHints.h"

#include <memory>

#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHintOrder.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "game/jigsaw/view/PelkoCamera.h"

namespace KestinGame::Pelko {

namespace {

// The hinted tray tile shows here first: below the picture, where the tray is.
constexpr float kTrayShowX = 0.0f;
constexpr float kTrayShowY = -10.0f;

}  // namespace

void PelkoBoardHints::PrepareHintTileOrder() {
    std::vector<PZPieceObject*> tiles;
    for (const Engine::Ref<PZPieceObject>& tile : m_Board.AllTiles()) {
        tiles.push_back(tile.Get());
    }
    const std::vector<int>* recorded = KGameSettings::replayMode == PelkoReplayMode::DiyReplay
                                           ? PelkoAutoSaver::Instance()->GetRecordedTiles()
                                           : nullptr;
    std::vector<PZPieceObject*> order =
        PelkoHintOrder::Build(std::move(tiles), m_Board.CountX(), KGameSettings::replayMode, recorded);
    m_HintOrderTileList.assign(order.begin(), order.end());
}

PZPieceObject* PelkoBoardHints::NextHintTile() const {
    if (m_Board.currentState() != GameState::Ready) {
        return nullptr;
    }
    for (const Engine::Ref<PZPieceObject>& held : m_HintOrderTileList) {
        PZPieceObject* tile = held.Get();
        // Unsuitable tiles are skipped but stay in the list, so a locked or moving one keeps its
        // place and can be picked by a later call.
        if (tile != nullptr && !tile->IsCompleted() && !tile->IsInMoveTween() && !tile->IsLock()) {
            return tile;
        }
    }
    return nullptr;
}

bool PelkoBoardHints::Hint() {
    PZPieceObject* tile = NextHintTile();
    if (tile == nullptr) {
        return false;
    }
    HintTile(tile);
    return true;
}

bool PelkoBoardHints::HintWithId(int tileId) {
    PZPieceObject* tile = m_Board.GetTileObject(tileId);
    // A locked tile is accepted here, unlike in NextHintTile.
    if (tile == nullptr || tile->IsCompleted() || tile->IsInMoveTween()) {
        return false;
    }
    HintTile(tile);
    return true;
}

void PelkoBoardHints::HintTile(PZPieceObject* tile) {
    PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    if (camera == nullptr || !camera->CheckNeedResetView()) {
        _DoHint(tile);
        return;
    }
    // The callback can run after the board or tile is gone, so it holds both as Refs and tests
    // them first.
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    Engine::Ref<PZPieceObject> held(tile);
    camera->TweenResetView(kCameraResetSeconds, [board, held] {
        if (board && held) {
            board->HintsOf()._DoHint(held.Get());
        }
    });
}

void PelkoBoardHints::_DoHint(PZPieceObject* tile) {
    // Tested again because the state or the tile may have changed during the camera tween.
    if (m_Board.currentState() != GameState::Ready || tile->IsCompleted()) {
        return;
    }
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    if (m_Board.IsIdle(tile)) {
        if (tile->IsTempHide()) {
            tile->SetTempHide(false, false);
        }
        // Linked tiles travel together, so the hint completes the whole group.
        std::vector<PZPieceObject*> group = PelkoTileLinks::CollectGroup(tile);
        for (PZPieceObject* member : group) {
            m_Board.BringTileToFront(member);
        }
        // A group counts as one animation: with three tiles, left goes 3, 2, 1, 0 and hintAniCount
        // drops once. Copies of the callback share left through the shared_ptr.
        ++hintAniCount;
        // The finish action runs once per tile; the count goes down once, when the last arrives.
        auto left = std::make_shared<std::size_t>(group.size());
        m_Board.Rules().CompleteTiles(
            group, kHintSeconds,
            [board, left] {
                if (--*left == 0 && board) {
                    --board->HintsOf().hintAniCount;
                }
            },
            false);
    } else {
        tile->Show();
        Engine::Vector3 position = tile->GetPosition();
        // Only x and y jump to the tray spot; z is kept.
        tile->SetPosition({kTrayShowX, kTrayShowY, position.z});
        m_Board.BringTileToFront(tile);
        ++hintAniCount;
        m_Board.Rules().CompleteTile(
            tile, kHintSeconds,
            [board] {
                if (board) {
                    --board->HintsOf().hintAniCount;
                }
            },
            false);
    }
    // Raised without waiting for the finish callback; for a group it carries only the hinted
    // tile's id.
    PelkoResponse::Raise(PelkoResponse::onJigsawHintTile, PelkoHintTileArgs{tile->tileID});
}

}  // namespace KestinGame::Pelko
