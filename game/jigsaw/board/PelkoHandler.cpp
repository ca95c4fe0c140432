/*
 * Turns touches into the board's three gestures: pinch zoom, dragging tiles and panning the
 * camera. Each frame Update runs the zoom step and then the operation step, which reads the zoom
 * flags just set and gives way while a pinch lasts. A gesture picks its tile or becomes a pan in
 * its first frame and keeps that choice; the picked tile and the picked set hold what the finger
 * carries until Drop clears them. A dropped group and a tile put down through PutdownTile go
 * through the same tests in the same order: complete, link to a loose neighbour, otherwise slide
 * back into view. The slide repeats the first two tests where it ends.
 */
#include "game/jigsaw/board/PelkoHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kZoomEpsilon = 1e-5f;

// Returns null also when the PelkoCamera exists but has no engine camera yet, so callers that get
// a result can use GetCamera() without testing it.
PelkoCamera* GameCamera() {
    PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    return camera != nullptr && camera->GetCamera() != nullptr ? camera : nullptr;
}

std::vector<Engine::Ref<PZPieceObject>> HoldAll(const std::vector<PZPieceObject*>& tiles) {
    return {tiles.begin(), tiles.end()};
}

std::vector<PZPieceObject*> AliveAll(const std::vector<Engine::Ref<PZPieceObject>>& tiles) {
    std::vector<PZPieceObject*> alive;
    for (const Engine::Ref<PZPieceObject>& tile : tiles) {
        if (tile) {
            alive.push_back(tile.Get());
        }
    }
    return alive;
}

// Null, an empty list and a list of one all count as single. When this returns false the pointer
// is known to be non-null, and the callers dereference it on that ground.
bool IsSingle(const std::vector<PZPieceObject*>* group) {
    return group == nullptr || group->size() <= 1;
}

}  // namespace

PelkoBoardCtrl* PelkoHandler::Board() const {
    return GetComponent<PelkoBoardCtrl>();
}

void PelkoHandler::InitData() {
    // Without a ratio for the current line count, the threshold keeps the value it had.
    if (std::optional<float> distance = KGameSettings::AdsorptRatio(KGameSettings::LineCount)) {
        m_MatchDistThreshold = *distance;
    }
}

bool PelkoHandler::CanHandle() const {
    const PelkoBoardCtrl* board = Board();
    const PelkoCamera* camera = GameCamera();
    return board != nullptr && board->currentState() == GameState::Ready && camera != nullptr &&
           !camera->IsTweening();
}

void PelkoHandler::Update() {
    if (CanHandle()) {
        // The zoom step has to come first: _UpdateOperation reads this frame's zoom flags, and in
        // the other order a second finger could move or drop a tile before the pinch is noticed.
        _UpdateZoom();
        _UpdateOperation();
        return;
    }
    // Suspended input drops what the finger holds by the rules, so that no tile stays lifted.
    if (m_CurrentTileObj && Board() != nullptr && Board()->currentState() == GameState::Ready) {
        Drop();
    }
    // Both gestures start only on a touch that begins. A finger still resting on the screen when
    // input resumes therefore does nothing until it lifts and lands again.
    m_IsDown = false;
    m_StartDrag = false;
    m_IsZooming = false;
    m_IsZoomingOnBegin = false;
}

bool PelkoHandler::IsTouchAvailable(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
           touch.phase == TouchPhase::Stationary;
}

bool PelkoHandler::IsTouchBegan(const Touch& touch, bool ignoreIfOverUI) {
    // With ignoreIfOverUI set, a touch that begins over the UI does not count as begun.
    return touch.phase == TouchPhase::Began && (!ignoreIfOverUI || !IsTouchOnUI(touch));
}

bool PelkoHandler::IsTouchMove(const Touch& touch) {
    return touch.phase == TouchPhase::Moved;
}

bool PelkoHandler::CheckIsPointOnUI(Vector2 screenPos) {
    return KavoFramWork::StaticTool::IsPointInUI(screenPos);
}

bool PelkoHandler::IsTouchOnUI(const Touch& touch) {
    return CheckIsPointOnUI(touch.position);
}

Vector3 PelkoHandler::GetCursorPos() {
    // No touch gives the zero vector, which looks the same as a finger at the screen's origin, so
    // callers that care must check the touch count.
    if (Input::GetTouchCount() == 0) {
        return {};
    }
    const Vector2 position = Input::GetTouch(0).position;
    return {position.x, position.y, 0};
}

bool PelkoHandler::IsMouseLeftButtonOnUI() {
    const Vector3 cursor = GetCursorPos();
    // The finger's position is used only when exactly one finger is down; with none or several,
    // the mouse position decides.
    return CheckIsPointOnUI(Input::GetTouchCount() == 1 ? Vector2{cursor.x, cursor.y}
                                                        : Input::GetMousePosition());
}

void PelkoHandler::_UpdateZoom() {
    // True only in the frame in which a pinch starts; _UpdateOperation uses it to drop the held
    // tile once.
    m_IsZoomingOnBegin = false;
    const std::vector<Touch>& touches = Input::GetTouches();
    if (touches.size() != 2 || !IsTouchAvailable(touches[0]) || !IsTouchAvailable(touches[1])) {
        m_IsZooming = false;
        return;
    }
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    // At least one finger must land in this frame and neither may be over the UI. Two fingers that
    // were already down, for example after one slid off a panel, do not start a zoom.
    if (!m_IsZooming) {
        bool firstBegins = IsTouchBegan(first, true) && !IsTouchOnUI(second);
        bool secondBegins = IsTouchBegan(second, true) && !IsTouchOnUI(first);
        if (firstBegins || secondBegins) {
            m_zoom_LastDelta = first.position - second.position;
            OnZoomStart(first.position, second.position);
            m_IsZooming = true;
            m_IsZoomingOnBegin = true;
        }
    }
    if (m_IsZooming && (IsTouchMove(first) || IsTouchMove(second))) {
        // In the new guide the pinch is still tracked, and so still blocks dragging and panning,
        // but the camera does not scale.
        if (KGameSettings::jigsawEnterParam != PelkoEnterParam::NewGuide) {
            // The change in finger distance since the last step: fingers that were 100 apart and
            // are now 120 apart give +20, and closing fingers give a negative value.
            float delta = (first.position - second.position).Magnitude() - m_zoom_LastDelta.Magnitude();
            if (std::abs(delta) > kZoomEpsilon) {
                OnZoom(delta);
            }
            m_zoom_LastDelta = first.position - second.position;
        }
        m_zoom_LastCenter = (first.position + second.position) * 0.5f;
    }
}

void PelkoHandler::OnZoomStart(Vector2 first, Vector2 second) {
    m_zoom_LastCenter = (first + second) * 0.5f;
    // The pivot stays where the pinch began, while the last centre goes on following the fingers.
    m_ZoomStartPivotScreenPos = {m_zoom_LastCenter.x, m_zoom_LastCenter.y, 0};
}

// Keeps the world point under the pivot in place while the view scales. If the pivot showed x = 10
// before scaling and shows 8 after it, the camera moves by +2 and shows 10 there again. The clamp
// comes last, so near the table's border the limit wins over the fixed pivot.
void PelkoHandler::OnZoom(float delta) {
    PelkoCamera* camera = GameCamera();
    if (camera == nullptr) {
        return;
    }
    Vector2 pivot{m_ZoomStartPivotScreenPos.x, m_ZoomStartPivotScreenPos.y};
    Vector3 before = GetWorldPos(pivot);
    if (!camera->IsTweening()) {
        camera->ScaleSizeWithScreenDelta(delta);
    }
    Vector3 after = GetWorldPos(pivot);
    if (!camera->IsTweening()) {
        camera->MovePosition(before - after);
        camera->ClampPosition();
    }
}

void PelkoHandler::_UpdateOperation() {
    if (m_IsZooming) {
        m_IsDown = false;
        m_StartDrag = false;
        // The held tile is dropped by the normal rules in the pinch's first frame; later frames
        // have nothing left to drop.
        if (m_IsZoomingOnBegin) {
            Drop();
        }
        return;
    }
    int count = Input::GetTouchCount();
    bool began = false;
    if (!m_IsDown) {
        // A gesture starts only with a single finger that lands in this frame and off the UI. The
        // gesture may pass over the UI afterwards, which is how a tile can be carried to the tray.
        if (count != 1 || !IsTouchBegan(Input::GetTouch(0), false) || IsMouseLeftButtonOnUI()) {
            return;
        }
        m_IsDown = true;
        began = true;
    }
    // Reached when the finger count changes without a pinch, such as a second finger landing on a
    // panel. The gesture ends here, and the remaining finger cannot resume it because it no longer
    // counts as beginning.
    if (count != 1) {
        ClearGesture();
        Drop();
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    Vector2 position = touch.position;
    // A lift ends the gesture in its own frame, so that a finger landing in the next frame starts
    // a gesture of its own instead of dragging on what this one held.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // One last drag step puts the tile at the point of the lift before the drop is judged.
        // That step may hand the tile to the tray, in which case Drop finds nothing held.
        if (m_CurrentTileObj) {
            DragPicked(position);
        }
        ClearGesture();
        Drop();
        return;
    }
    if (m_CurrentTileObj) {
        DragPicked(position);
        return;
    }
    if (began) {
        Pick(position);
        // Touching empty table, or a tile whose group cannot be picked, makes the gesture a pan.
        if (!m_CurrentTileObj) {
            m_StartDrag = true;
            m_DragLastScreenPos = position;
        }
        return;
    }
    if (m_StartDrag) {
        Pan(position);
    }
}

void PelkoHandler::ClearGesture() {
    m_IsDown = false;
    m_StartDrag = false;
}

void PelkoHandler::Pick(Vector2 screenPos) {
    PelkoBoardCtrl* board = Board();
    PZPieceObject* tile = GetTileObject(screenPos);
    if (tile == nullptr || board == nullptr) {
        return;
    }
    // In this demo mode a touch finishes the tile by id instead of lifting it. Nothing is picked,
    // so the rest of the gesture pans.
    if (KGameSettings::EditorDemo && KGameSettings::replayMode == PelkoReplayMode::DiyRecord) {
        Engine::Color colour = tile->color();
        colour.a = 1.0f;
        tile->SetColor(colour);
        PelkoResponse::CallFinishTileWithId_Free.Invoke(tile->tileID);
        return;
    }
    m_CurrentPickedTileSet.clear();
    std::vector<PZPieceObject*> group = PelkoTileLinks::CollectGroup(tile);
    // One completed, moving or locked member refuses the whole group, so a group is never lifted
    // in part.
    if (!CanPickTiles(group)) {
        return;
    }
    m_CurrentTileObj = tile;
    Vector3 finger = GetWorldPos(screenPos);
    for (PZPieceObject* member : group) {
        board->BringTileToFront(member);
        Vector3 at = member->GetPosition();
        // x and y are offsets from the finger, but z is the tile's own value. A tile at x = 5
        // touched at x = 4 keeps an offset of 1 and follows the finger to x = 8 when the finger is
        // at 7. The position is read after the tile is brought to the front, so any depth set
        // there is kept through the drag.
        m_CurrentPickedTileSet.push_back({member, {at.x - finger.x, at.y - finger.y, at.z}});
    }
    board->MarkRecordDataDirty();
}

void PelkoHandler::DragPicked(Vector2 screenPos) {
    Vector3 finger = GetWorldPos(screenPos);
    for (const TileMoveInfo& picked : m_CurrentPickedTileSet) {
        if (PZPieceObject* tile = picked.tileObj.Get()) {
            tile->SetPosition(
                {finger.x + picked.pickOffset.x, finger.y + picked.pickOffset.y, picked.pickOffset.z});
        }
    }
    if (PelkoBoardCtrl* board = Board()) {
        board->MarkRecordDataDirty();
    }
    // Only a lone tile can go back to the tray; a linked group stays on the table wherever it is
    // dragged.
    if (m_CurrentPickedTileSet.size() == 1) {
        PZPieceObject* tile = m_CurrentPickedTileSet.front().tileObj.Get();
        if (tile != nullptr && TryPutbackTileToUI(tile, screenPos)) {
            // The tray now holds the tile, so the table's one is discarded and the hold is
            // cleared. The finger is still down, but with no tile held and no pan started the rest
            // of the gesture has no effect.
            tile->Discard();
            m_CurrentTileObj.Reset();
            m_CurrentPickedTileSet.clear();
        }
    }
}

void PelkoHandler::Pan(Vector2 screenPos) {
    Vector2 moved = screenPos - m_DragLastScreenPos;
    // The threshold is compared with the squared distance. Returning here leaves the last position
    // unchanged, so slow movement adds up over several frames until it passes.
    if (moved.SqrMagnitude() <= kPanThreshold) {
        return;
    }
    PelkoCamera* camera = GameCamera();
    if (camera != nullptr && !camera->IsTweening()) {
        Vector3 here = GetTransform()->GetPosition();
        float dx = KavoFramWork::GameUtil::ScreenSizeToWorldSize(moved.x, camera->GetCamera(), here);
        float dy = KavoFramWork::GameUtil::ScreenSizeToWorldSize(moved.y, camera->GetCamera(), here);
        // The camera moves against the finger, so the table appears to move with it.
        camera->MovePosition({-dx, -dy, 0});
        camera->ClampPosition();
    }
    m_DragLastScreenPos = screenPos;
}

bool PelkoHandler::IsPicked(const PZPieceObject* tile) const {
    return std::any_of(m_CurrentPickedTileSet.begin(), m_CurrentPickedTileSet.end(),
                       [tile](const TileMoveInfo& picked) { return picked.tileObj.Get() == tile; });
}

// With nothing held this only clears the state, so it can be called at the end of any gesture. The
// picked set is emptied after the drop is handled, so IsPicked still answers true for the members
// while DropTiles runs.
void PelkoHandler::Drop() {
    PZPieceObject* tile = m_CurrentTileObj.Get();
    // A tile a hint completed under the finger has nothing left to drop.
    if (tile != nullptr && !tile->IsCompleted()) {
        std::vector<PZPieceObject*> group;
        for (const TileMoveInfo& picked : m_CurrentPickedTileSet) {
            if (PZPieceObject* member = picked.tileObj.Get()) {
                group.push_back(member);
            }
        }
        DropTiles(tile, group);
    }
    m_CurrentTileObj.Reset();
    m_CurrentPickedTileSet.clear();
}

void PelkoHandler::DropTiles(PZPieceObject* tile, const std::vector<PZPieceObject*>& group) {
    PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return;
    }
    // Completing is tried before linking, so a tile near its home and also beside a loose
    // neighbour goes home.
    if (CheckTilePosCanCompleted(tile, &group)) {
        Engine::Ref<PelkoBoardCtrl> held(board);
        // Newly completed tiles can make loose groups next to them eligible, so the end of the
        // moves starts the walk that looks for the next one.
        board->Rules().CompleteTiles(
            group, PelkoBoardRules::kCompleteSeconds,
            [held] {
                if (held) {
                    held->Rules().CheckIdleTileCanComplete();
                }
            },
            true);
    } else if (!TryLinkToIdleTile(tile, &group)) {
        TryMoveTileToNearestPointAndCheckCompleted(tile, &group);
    }
    board->MarkRecordDataDirty();
}

// The single-tile form of DropTiles. The null group makes each test treat the tile as standing
// alone.
void PelkoHandler::PutdownTile(PZPieceObject* tile) {
    PelkoBoardCtrl* board = Board();
    if (board == nullptr || tile == nullptr) {
        return;
    }
    if (CheckTilePosCanCompleted(tile, nullptr)) {
        board->Rules().CompleteTile(tile, PelkoBoardRules::kCompleteSeconds, nullptr, true);
    } else if (!TryLinkToIdleTile(tile, nullptr)) {
        TryMoveTileToNearestPointAndCheckCompleted(tile, nullptr);
    }
    board->MarkRecordDataDirty();
}

bool PelkoHandler::CheckTilePosCanCompleted(PZPieceObject* tile,
                                            const std::vector<PZPieceObject*>* group) const {
    // A tile exactly at the threshold does not count as home. In a group only the given tile is
    // measured, since the others lie at the same offset from their own homes.
    if (Vector3::Distance(tile->GetPosition(), tile->CompletedPosition()) >= m_MatchDistThreshold) {
        return false;
    }
    if (IsSingle(group)) {
        return _CheckTileTypeCanCompleted(tile);
    }
    // One member on the border or beside a completed tile is enough to complete the whole group.
    return std::any_of(group->begin(), group->end(),
                       [this](const PZPieceObject* member) { return _CheckTileTypeCanCompleted(member); });
}

// The finished picture grows inwards from its border. An inner tile lying exactly at home stays
// loose until a tile on one of its four sides is completed.
bool PelkoHandler::_CheckTileTypeCanCompleted(const PZPieceObject* tile) const {
    if (tile->tileInfo().IsEdge()) {
        return true;
    }
    const PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return false;
    }
    const auto neighbours = board->GetNeighbourTile(tile);
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [](const PZPieceObject* n) { return n != nullptr && n->IsCompleted(); });
}

bool PelkoHandler::TryLinkToIdleTile(PZPieceObject* tile, const std::vector<PZPieceObject*>* group) {
    PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return false;
    }
    TileNeighbourDirection direction = TileNeighbourDirection::Left;
    if (!IsSingle(group)) {
        // The first member that finds a match decides the join, and the whole group moves by it.
        // The group is also passed as the exclusion list; without it, members would match each
        // other, as they already lie in place side by side.
        for (PZPieceObject* member : *group) {
            if (PZPieceObject* match =
                    board->Rules().FineNeighbourIdleTile(member, direction, m_MatchDistThreshold, group)) {
                board->Rules().IdleLinkedTilesToTile(member, match, *group, direction);
                return true;
            }
        }
        return false;
    }
    PZPieceObject* match =
        board->Rules().FineNeighbourIdleTile(tile, direction, m_MatchDistThreshold, nullptr);
    if (match == nullptr) {
        return false;
    }
    board->Rules().IdleLinkTileToTile(tile, match, direction);
    return true;
}

Vector3 PelkoHandler::ShiftOntoTable(const PZPieceObject* tile,
                                     const std::vector<PZPieceObject*>* group) const {
    const PelkoBoardCtrl* board = Board();
    const PelkoCamera* camera = GameCamera();
    // A zero shift means "stay where you are" to the caller, so without a board or camera nothing
    // slides.
    if (board == nullptr || camera == nullptr) {
        return {};
    }
    // Tiles are measured as squares of the board's tile size around their centres. With a size of
    // 2, a tile at x = 5 and a member at x = 7 give a span from 4 to 8, and the group is shifted
    // as one block.
    const float half = board->TileSize() / 2;
    Engine::Rect bounds = Engine::Rect::MinMax(tile->GetPosition().x - half, tile->GetPosition().y - half,
                                               tile->GetPosition().x + half, tile->GetPosition().y + half);
    if (!IsSingle(group)) {
        for (const PZPieceObject* member : *group) {
            const Vector3 at = member->GetPosition();
            bounds = Engine::Rect::MinMax(
                std::min(bounds.XMin(), at.x - half), std::min(bounds.YMin(), at.y - half),
                std::max(bounds.XMax(), at.x + half), std::max(bounds.YMax(), at.y + half));
        }
    }
    return camera->ShiftOntoShownTable(bounds);
}

void PelkoHandler::TryMoveTileToNearestPointAndCheckCompleted(PZPieceObject* tile,
                                                              const std::vector<PZPieceObject*>* group) {
    // A tile stays wholly on the table as the player sees it, knobs included: a drop over a panel,
    // past the window's edge or beyond a zoomed view slides it (and its group) back.
    const Vector3 delta = ShiftOntoTable(tile, group);
    // The callers have already tested completing and linking at this spot, so with no shift there
    // is nothing new to test.
    if (delta.x == 0.0f && delta.y == 0.0f) {
        return;
    }
    const Vector3 nearest = tile->GetPosition() + delta;
    bool single = IsSingle(group);
    std::vector<Engine::Ref<PZPieceObject>> held;
    if (!single) {
        for (PZPieceObject* member : *group) {
            // The other members slide by the same shift and for the same time but carry no end
            // action. The picked tile's move alone triggers the tests, so they run once for the
            // group.
            if (member != tile) {
                member->TweenToPos(member->GetPosition() + delta, PZPieceObject::kDefaultMoveSeconds,
                                   nullptr);
            }
        }
        held = HoldAll(*group);
    }
    Engine::Ref<PelkoHandler> self(this);
    Engine::Ref<PZPieceObject> heldTile(tile);
    tile->TweenToPos(nearest, PZPieceObject::kDefaultMoveSeconds, [self, heldTile, held, single] {
        PelkoHandler* handler = self.Get();
        PZPieceObject* moved = heldTile.Get();
        PelkoBoardCtrl* board = handler != nullptr ? handler->Board() : nullptr;
        // The slide takes several frames, during which the tile or the board can go away, or a
        // hint can complete the tile. Any of these ends the matter here.
        if (moved == nullptr || board == nullptr || moved->IsCompleted()) {
            return;
        }
        // The slide has changed the position, so the tile may now lie at home or beside a match;
        // both tests are repeated in the same order as for the drop. No second slide follows if
        // they fail.
        if (single) {
            if (handler->CheckTilePosCanCompleted(moved, nullptr)) {
                board->Rules().CompleteTile(moved, PelkoBoardRules::kCompleteSeconds, nullptr, true);
            } else {
                handler->TryLinkToIdleTile(moved, nullptr);
            }
            return;
        }
        std::vector<PZPieceObject*> members = AliveAll(held);
        if (handler->CheckTilePosCanCompleted(moved, &members)) {
            board->Rules().CompleteTiles(members, PelkoBoardRules::kCompleteSeconds, nullptr, true);
        } else {
            handler->TryLinkToIdleTile(moved, &members);
        }
    });
}

PZPieceObject* PelkoHandler::GetTileObject(Vector2 screenPos) {
    PelkoCamera* camera = GameCamera();
    if (camera == nullptr) {
        return nullptr;
    }
    Engine::Ray ray = camera->GetCamera()->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    int mask = Engine::LayerMask::GetMask({kTileLayer});
    // The hits are written into a fixed buffer, so no more tiles than it has room for are
    // considered.
    int hits = Engine::Physics::RaycastNonAlloc(ray, m_HitInfos, Engine::Physics::kInfinity, mask);
    m_TempTileList.clear();
    for (int i = 0; i < hits; ++i) {
        Engine::BoxCollider* collider = m_HitInfos[static_cast<std::size_t>(i)].collider.Get();
        // The collider sits on a child object, and the tile component is looked up on that child's
        // parent. Hits without such a parent are passed over.
        Engine::SceneObject* parent = collider != nullptr ? collider->GetSceneObject()->GetParent() : nullptr;
        if (PZPieceObject* tile = parent != nullptr ? parent->GetComponent<PZPieceObject>() : nullptr) {
            m_TempTileList.push_back(tile);
        }
        // Empties the slot so that the buffer does not keep a reference to the collider between
        // calls.
        m_HitInfos[static_cast<std::size_t>(i)].collider.Reset();
    }
    Vector3 finger = GetWorldPos(screenPos);
    std::stable_sort(m_TempTileList.begin(), m_TempTileList.end(),
                     [finger](const PZPieceObject* a, const PZPieceObject* b) {
                         // The operands are swapped, so the tile that compares highest comes first
                         // and is the one picked. Equal tiles keep the order of the hits because
                         // the sort is stable.
                         return b->CompareSortDistance(a, finger) < 0;
                     });
    PZPieceObject* picked = m_TempTileList.empty() ? nullptr : m_TempTileList.front();
    // The list holds plain pointers, so it is emptied before returning; a tile destroyed later
    // would otherwise leave a dangling entry.
    m_TempTileList.clear();
    return picked;
}

bool PelkoHandler::CanPickTile(const PZPieceObject* tile) {
    return tile != nullptr && !tile->IsCompleted() && !tile->IsInMoveTween() && !tile->IsLock();
}

bool PelkoHandler::CanPickTiles(const std::vector<PZPieceObject*>& tiles) {
    return std::all_of(tiles.begin(), tiles.end(),
                       [](const PZPieceObject* tile) { return CanPickTile(tile); });
}

bool PelkoHandler::TryPutbackTileToUI(PZPieceObject* tile, Vector2 screenPos) {
    // The order matters: the second call puts the tile into the list, so it may run only when the
    // point lies over the list. A true result means the tray has taken the tile.
    return UI::PelkoUIUtil::CheckScreenPosInListUI(screenPos) &&
           UI::PelkoUIUtil::TryToPutDownTileToList(screenPos, tile->tileID);
}

Vector3 PelkoHandler::GetWorldPos(Vector2 screenPos) const {
    const PelkoBoardCtrl* board = Board();
    // Without a board the screen coordinates come back unconverted, with z = 0.
    return board != nullptr ? board->ScreenPosToWorldPos(screenPos) : Vector3{screenPos.x, screenPos.y, 0};
}

}  // namespace KestinGame::Pelko
