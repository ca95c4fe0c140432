/*
 * Carries out what happens once a tile or group is judged to be in place: it goes home as
 * completed, or it joins a loose neighbour. Both completing methods go through _DoCompleteTile for
 * each tile, then raise one event and ask the board to check for the end. CheckIdleTileCanComplete
 * passes itself on as the finish action, which turns one completion into a chain. Moves end in
 * later frames, so their end actions keep Ref handles to the board and tiles and test them before
 * use.
 */
#include "game/jigsaw/board/PelkoBoardRules.h"

#include <algorithm>
#include <memory>

#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko {

using Engine::Vector3;

namespace {

bool Contains(const std::vector<PZPieceObject*>& tiles, const PZPieceObject* tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The side of the source's cell on which the candidate's cell lies; none when it is no side neighbour.
std::optional<TileNeighbourDirection> SideOf(const PZPieceInfo& source, const PZPieceInfo& candidate) {
    // Cell y grows upwards. For a source at (2, 3), a candidate at (2, 4) is Up and one at (1, 3)
    // is Left, while the diagonal (3, 4) gives none.
    if (candidate.y == source.y && candidate.x == source.x - 1) {
        return TileNeighbourDirection::Left;
    }
    if (candidate.y == source.y && candidate.x == source.x + 1) {
        return TileNeighbourDirection::Right;
    }
    if (candidate.x == source.x && candidate.y == source.y + 1) {
        return TileNeighbourDirection::Up;
    }
    if (candidate.x == source.x && candidate.y == source.y - 1) {
        return TileNeighbourDirection::Down;
    }
    return std::nullopt;
}

// Where a tile belongs when the target lies where it lies.
Vector3 PlaceBeside(const PZPieceObject* target, const PZPieceObject* tile) {
    // Carries the target's offset from its home over to the tile. A target with home (4, 0) lying
    // at (10, 2) is off by (6, 2), so a tile with home (5, 0) belongs at (11, 2).
    return target->GetPosition() - target->CompletedPosition() + tile->CompletedPosition();
}

}  // namespace

std::vector<Engine::Ref<PZPieceObject>> PelkoBoardRules::Hold(const std::vector<PZPieceObject*>& tiles) {
    return {tiles.begin(), tiles.end()};
}

// Keeps the order and leaves out handles that are empty by now, so the result can be shorter than
// the list that was held.
std::vector<PZPieceObject*> PelkoBoardRules::Alive(const std::vector<Engine::Ref<PZPieceObject>>& tiles) {
    std::vector<PZPieceObject*> alive;
    for (const Engine::Ref<PZPieceObject>& tile : tiles) {
        if (tile) {
            alive.push_back(tile.Get());
        }
    }
    return alive;
}

void PelkoBoardRules::CompleteTiles(const std::vector<PZPieceObject*>& tiles, float duration,
                                    std::function<void()> finish, bool changeDrawOrderNow) {
    std::vector<int> ids;
    for (const PZPieceObject* tile : tiles) {
        ids.push_back(tile->tileID);
    }
    auto held = Hold(tiles);
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each tile's move gets its own copy of the finish action, so a group of three runs it
        // three times. An action passed here has to tolerate being repeated.
        std::function<void()> endAction = finish;
        if (i == 0) {
            endAction = [board, held, finish] {
                if (board) {
                    board->Rules().BlinkConnectedCompletedTiles(Alive(held));
                }
                if (finish) {
                    finish();
                }
            };
        }
        _DoCompleteTile(tiles[i], duration, std::move(endAction), changeDrawOrderNow);
    }
    // Raised once for the whole group and after the loop, so listeners find every tile of it
    // already completed and off the loose list.
    RaiseCompleted(std::move(ids));
    m_Board.CheckFinishAll();
}

void PelkoBoardRules::CompleteTile(PZPieceObject* tile, float duration, std::function<void()> finish,
                                   bool changeDrawOrderNow) {
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    Engine::Ref<PZPieceObject> held(tile);
    _DoCompleteTile(
        tile, duration,
        [board, held, finish] {
            if (board && held) {
                board->Rules().BlinkConnectedCompletedTiles({held.Get()});
            }
            if (finish) {
                finish();
            }
        },
        changeDrawOrderNow);
    RaiseCompleted({tile->tileID});
    m_Board.CheckFinishAll();
}

void PelkoBoardRules::_DoCompleteTile(PZPieceObject* tile, float duration, std::function<void()> endAction,
                                      bool changeDrawOrderNow) {
    // The tile counts as completed before it moves, so that an end action that runs at once
    // (a move too short to animate) sees the table as it is.
    tile->SetIsCompleted(true);
    // This takes the tile out of its group, so the callers must have the full member list before
    // the first tile is completed. Collecting the group again halfway through would miss members.
    PelkoTileLinks::UnlinkTile(tile);
    m_Board.RemoveFromIdle(tile);
    if (const auto& runtime = m_Board.RunTimeData()) {
        runtime->OnCompleteTile(tile->tileID);
    }
    m_Board.MarkRecordDataDirty();
    if (changeDrawOrderNow) {
        m_Board.SetTileToCompletedRenderOrder(tile);
    } else {
        Engine::Ref<PelkoBoardCtrl> board(&m_Board);
        Engine::Ref<PZPieceObject> held(tile);
        // The capture moves the old action into the new one before the assignment replaces it. The
        // draw order changes first, so the blink and the finish action run with the tile already
        // in its completed layer order.
        endAction = [board, held, endAction = std::move(endAction)] {
            if (board && held) {
                board->SetTileToCompletedRenderOrder(held.Get());
            }
            if (endAction) {
                endAction();
            }
        };
    }
    tile->TweenToCompletedPos(duration, std::move(endAction));
}

void PelkoBoardRules::RaiseCompleted(std::vector<int> ids) {
    PelkoResponse::Raise(PelkoResponse::onTileCompleted, TileCompletedArgs{std::move(ids)});
}

// Completes at most one group per call; the end of that group's moves calls this again. If B may
// complete only once its neighbour A has, the walk that follows A finds B. The chain ends because
// each completion shortens the loose list, and a walk that finds nothing starts no further one.
void PelkoBoardRules::CheckIdleTileCanComplete() {
    const PelkoHandler* handler = m_Board.jigsawHandler();
    if (handler == nullptr) {
        return;
    }
    std::vector<PZPieceObject*> visited;
    // A copy: completing changes the loose list, and the walk stops there.
    std::vector<Engine::Ref<PZPieceObject>> loose = m_Board.IdleTiles();
    for (const Engine::Ref<PZPieceObject>& held : loose) {
        PZPieceObject* tile = held.Get();
        if (tile == nullptr || tile->IsTempHide() || tile->IsInMoveTween() || tile->IsCompleted() ||
            Contains(visited, tile)) {
            continue;
        }
        std::vector<PZPieceObject*> group = PelkoTileLinks::CollectGroup(tile);
        // Marks every member, so a group is judged once, through the first member that passes the
        // tests above.
        visited.insert(visited.end(), group.begin(), group.end());
        // A group a finger holds, on the table or out of the tray, is left to its drop or put-down,
        // which completes it once.
        bool fingered = std::any_of(group.begin(), group.end(), [handler](const PZPieceObject* member) {
            return handler->IsPicked(member) || UI::PelkoUIUtil::IsTileDraggedFromList(member->tileID);
        });
        // The members lie in their right places relative to each other, so the position of this
        // one tile stands for the whole group.
        if (!fingered && handler->CheckTilePosCanCompleted(tile, &group)) {
            Engine::Ref<PelkoBoardCtrl> board(&m_Board);
            CompleteTiles(
                group, kCompleteSeconds,
                [board] {
                    if (board) {
                        board->Rules().CheckIdleTileCanComplete();
                    }
                },
                true);
            return;
        }
    }
}

PZPieceObject* PelkoBoardRules::FineNeighbourIdleTile(PZPieceObject* source,
                                                      TileNeighbourDirection& direction, float distance,
                                                      const std::vector<PZPieceObject*>* exclude) const {
    // Gives the out parameter a defined value even when the list is empty. The loop overwrites it
    // for each side neighbour it tries, so it means something only when a tile is returned.
    direction = TileNeighbourDirection::Left;
    for (const Engine::Ref<PZPieceObject>& held : m_Board.IdleTiles()) {
        PZPieceObject* candidate = held.Get();
        if (candidate == nullptr || (exclude != nullptr && Contains(*exclude, candidate)) ||
            candidate->IsTempHide() || candidate->IsInMoveTween()) {
            continue;
        }
        // The source may be on the loose list itself and needs no exclusion: its own cell is not a
        // side of itself, so no side is found.
        std::optional<TileNeighbourDirection> side = SideOf(source->tileInfo(), candidate->tileInfo());
        if (!side) {
            continue;
        }
        direction = *side;
        // Measures how far the source is from its exact place beside the candidate, not the gap
        // between the two tiles. The first candidate within the limit wins, even if a later one is
        // closer.
        if (Vector3::Distance(source->GetPosition(), PlaceBeside(candidate, source)) < distance) {
            return candidate;
        }
    }
    return nullptr;
}

void PelkoBoardRules::IdleLinkTileToTile(PZPieceObject* source, PZPieceObject* target,
                                         TileNeighbourDirection direction) {
    // The link is made before the slide starts, so group walks during the move already count the
    // source as a member.
    PelkoTileLinks::LinkTile(source, target, direction);
    // A locked tile cannot be picked, and PelkoHandler refuses a group if one member cannot be.
    // Locking the target alone therefore holds the whole joined group until the slide ends.
    target->SetIsLock(true);
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    Engine::Ref<PZPieceObject> heldSource(source);
    Engine::Ref<PZPieceObject> heldTarget(target);
    source->TweenToPos(PlaceBeside(target, source), kLinkSeconds, [board, heldSource, heldTarget] {
        if (heldTarget) {
            heldTarget->SetIsLock(false);
        }
        if (board && heldSource) {
            board->Rules().BlinkConnectedIdleTiles({heldSource.Get()});
        }
    });
    source->SetRenderSortingOrder(target->renderSortingOrder());
    m_Board.MarkRecordDataDirty();
    PelkoResponse::Raise(PelkoResponse::onTileIdleLinked, TileIdleLinkedArgs{});
}

void PelkoBoardRules::IdleLinkedTilesToTile(PZPieceObject* source, PZPieceObject* target,
                                            const std::vector<PZPieceObject*>& group,
                                            TileNeighbourDirection direction) {
    // One link between the two groups is enough, because the group walk reaches all other members
    // through the links they already have.
    PelkoTileLinks::LinkTile(source, target, direction);
    target->SetIsLock(true);
    Engine::Ref<PelkoBoardCtrl> board(&m_Board);
    Engine::Ref<PZPieceObject> heldTarget(target);
    auto heldGroup = Hold(group);
    for (PZPieceObject* member : group) {
        // Only the source's move carries an end action, so the unlock and the blink happen once
        // however large the group is.
        std::function<void()> onEnd;
        if (member == source) {
            onEnd = [board, heldTarget, heldGroup] {
                if (heldTarget) {
                    heldTarget->SetIsLock(false);
                }
                if (board) {
                    board->Rules().BlinkConnectedIdleTiles(Alive(heldGroup));
                }
            };
        }
        // Every destination is worked out from the target, not by a shared shift, so small offsets
        // inside the group are evened out. With the target's home at (4, 0) and the target at (10,
        // 2), a member with home (6, 1) goes to (12, 3).
        member->TweenToPos(PlaceBeside(target, member), kLinkSeconds, std::move(onEnd));
        member->SetRenderSortingOrder(target->renderSortingOrder());
    }
    m_Board.MarkRecordDataDirty();
    PelkoResponse::Raise(PelkoResponse::onTileIdleLinked, TileIdleLinkedArgs{});
}

std::vector<PZPieceObject*> PelkoBoardRules::GetAllCompletedNeighboursFromTiles(
    const std::vector<PZPieceObject*>& tiles) const {
    std::vector<PZPieceObject*> found;
    for (const PZPieceObject* tile : tiles) {
        // Both lookups must return the same type, since the braces form a single initializer list.
        for (const auto& ring : {m_Board.GetNeighbourTile(tile), m_Board.GetNeighbourTilePro(tile)}) {
            for (PZPieceObject* neighbour : ring) {
                // A completed tile that touches two of the given tiles turns up twice in this
                // walk; the check against the found list keeps it once.
                if (neighbour != nullptr && neighbour->IsCompleted() && !Contains(tiles, neighbour) &&
                    !Contains(found, neighbour)) {
                    found.push_back(neighbour);
                }
            }
        }
    }
    return found;
}

void PelkoBoardRules::BlinkConnectedCompletedTiles(const std::vector<PZPieceObject*>& tiles) const {
    // In any replay mode only the given tiles blink, without their completed neighbours.
    if (KGameSettings::replayMode == PelkoReplayMode::None) {
        for (PZPieceObject* neighbour : GetAllCompletedNeighboursFromTiles(tiles)) {
            neighbour->TweenBlink();
        }
    }
    for (PZPieceObject* tile : tiles) {
        tile->TweenBlink();
    }
}

void PelkoBoardRules::BlinkConnectedIdleTiles(const std::vector<PZPieceObject*>& tiles) const {
    if (tiles.empty()) {
        return;
    }
    // The group is collected from the first tile alone, so the tiles passed in must all belong to
    // one group.
    for (PZPieceObject* member : PelkoTileLinks::CollectGroup(tiles.front())) {
        if (Contains(tiles, member)) {
            continue;
        }
        const auto neighbours = m_Board.GetNeighbourTile(member);
        bool beside = std::any_of(neighbours.begin(), neighbours.end(), [&tiles](const PZPieceObject* n) {
            return n != nullptr && Contains(tiles, n);
        });
        // Only members directly beside the newcomers blink along with them. If A has just joined
        // the row B-C next to B, then B and A blink and C does not.
        if (beside) {
            member->TweenBlink();
        }
    }
    for (PZPieceObject* tile : tiles) {
        tile->TweenBlink();
    }
}

}  // namespace KestinGame::Pelko
