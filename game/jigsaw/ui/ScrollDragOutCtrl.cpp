/*
 * Keeps the tray's icons in an ordered list, lays them out once per frame when something has
 * marked the layout dirty, and turns one pointer's drag into either scrolling or pulling an icon
 * out. OnBeginDrag picks the icon, ItemStep moves it between the inList and inOuter states and
 * spawns or discards its board tile, and EndStep settles the result. A pulled icon keeps its place
 * in gridList until the finger lifts. gridCenterList, rebuilt by DoLayout, turns a drop position
 * into a list index. Items that leave the list go to cacheList, from which NewItem takes them
 * again.
 */
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/tile/PZPieceObject.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko::UI {

using Engine::Vector2;
using KavoFramWork::UIConst;
using Status = DragListItem::ItemStatus;

namespace {

Engine::Ref<ScrollDragOutCtrl>& Live() {
    static Engine::Ref<ScrollDragOutCtrl> live;
    return live;
}

void RaiseStatusChanged() {
    if (PelkoResponse::UserDragItemStatusChanged.HasSubscribers()) {
        PelkoResponse::UserDragItemStatusChanged.Invoke();
    }
}

}  // namespace

ScrollDragOutCtrl* ScrollDragOutCtrl::Instance() {
    return Live().Get();
}

void ScrollDragOutCtrl::Awake() {
    Live() = this;
    PelkoUIUtil::SetTray(this);
}

void ScrollDragOutCtrl::OnDestroy() {
    // Another tray may have registered itself since, so each registration is cleared only while it
    // still points to this one.
    if (Live().Get() == this) {
        Live() = nullptr;
    }
    if (PelkoUIUtil::GetTray() == this) {
        PelkoUIUtil::SetTray(nullptr);
    }
}

// An item without data never passes, even with the normal filter. With another filter type only
// edge tiles pass.
bool ScrollDragOutCtrl::Passes(const DragListItem& item) const {
    const auto& data = item.ItemData();
    return data && (currentFilterType == FilterBlockType::normal || data->isEdge);
}

void ScrollDragOutCtrl::SetItems(const std::vector<DragItemData>& items) {
    // Clearing also returns the filter to normal, so a filter wanted for the new items has to be
    // set after this call.
    ClearAllItems();
    for (const DragItemData& data : items) {
        DragListItem* item = NewItem();
        if (item == nullptr) {
            break;
        }
        item->SetData(data);
        gridList.emplace_back(item);
    }
    is_dirty = true;
}

void ScrollDragOutCtrl::SetFilterBlockType(FilterBlockType type, bool resetPos) {
    // An unchanged type returns before resetPos is looked at, so this call cannot be used just to
    // scroll back to the start.
    if (type == currentFilterType) {
        return;
    }
    currentFilterType = type;
    if (resetPos) {
        resetToTop = true;
    } else if (GetContent() != nullptr) {
        // The position is recorded now because the next layout changes the content's width;
        // ApplyScrollAfterLayout restores it.
        haveRecordAnchorPos = true;
        recordAnchorPosX = GetContent()->GetAnchoredPosition().x;
    }
    is_dirty = true;
}

std::vector<int> ScrollDragOutCtrl::GetTileIDArray(bool checkValid) const {
    std::vector<int> ids;
    for (const auto& item : gridList) {
        if (checkValid) {
            if (Passes(*item)) {
                ids.push_back(item->ItemData()->id);
            }
        } else {
            ids.push_back(item->ItemData() ? item->ItemData()->id : -1);
        }
    }
    return ids;
}

// Divides the scrolled distance, less the padding, by the pitch of one item. With an assumed pitch
// of 200, content at -530 gives (-30 + 530) / 200 = 2.5, which rounds to 2; at -10 it gives -0.1,
// which rounds to 0. The result has no upper limit from the list's size.
int ScrollDragOutCtrl::GetFirstShowItemIndex() const {
    const float c = GetContent() != nullptr ? GetContent()->GetAnchoredPosition().x : 0.0f;
    if (c >= 0.0f) {
        return 0;
    }
    // The default rounding mode rounds halves to even.
    return static_cast<int>(
        std::nearbyint((-kPadding - c) / (UIConst::dragItemWidth + UIConst::dragItemSpace)));
}

// Counts by status, so an icon pulled out is left out although gridList still holds it.
int ScrollDragOutCtrl::GetInListCount() const {
    return static_cast<int>(std::count_if(gridList.begin(), gridList.end(),
                                          [](const auto& item) { return item->Status() == Status::inList; }));
}

bool ScrollDragOutCtrl::CheckExitEdgeItem() const {
    return std::any_of(gridList.begin(), gridList.end(),
                       [](const auto& item) { return item->ItemData() && item->ItemData()->isEdge; });
}

void ScrollDragOutCtrl::TryToRemoveItem(int id) {
    // GetTileIDArray uses -1 for an item without data, so negative ids name no tile.
    if (id < 0) {
        return;
    }
    auto found = std::find_if(gridList.begin(), gridList.end(), [id](const auto& item) {
        return item->ItemData() && item->ItemData()->id == id;
    });
    if (found == gridList.end()) {
        return;
    }
    DragListItem* item = found->Get();
    // The drag must let go before the item is recycled, or later drag events would go on moving an
    // icon that is back in the cache.
    if (item == m_dragItemTemp.Get()) {
        ReleaseDraggedItem();
    }
    gridList.erase(found);
    Recycle(item);
    is_dirty = true;
}

// DoLayout reads each item's size afresh, so marking the layout at every tween step lets the
// neighbours follow a size that changes. The callbacks hold a Ref and test it because the tween
// may outlast the tray.
void ScrollDragOutCtrl::LayoutDuring(Engine::Tween& tween) {
    Engine::Ref<ScrollDragOutCtrl> self(this);
    auto due = [self] {
        if (self) {
            self->is_dirty = true;
        }
    };
    tween.OnUpdate(due);
    tween.OnComplete(due);
}

void ScrollDragOutCtrl::PushTilesToListTail(const std::vector<PZPieceObject*>& tiles) {
    if (tiles.empty()) {
        return;
    }
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(GetSceneObject());
    for (const PZPieceObject* tile : tiles) {
        DragListItem* item = NewItem();
        if (item == nullptr) {
            break;
        }
        item->SetData(DragItemData::Of(tile->tileID));
        TryToInsertItem(static_cast<int>(gridList.size()), item);
        // Inserting at time zero makes the animations run side by side instead of one after
        // another.
        sequence.Insert(0.0f, item->PlayShowAni());
    }
    LayoutDuring(sequence);
}

void ScrollDragOutCtrl::ClearAllItems() {
    for (const auto& item : gridList) {
        Recycle(item.Get());
    }
    gridList.clear();
    gridCenterList.clear();
    if (m_dragItemTemp) {
        Engine::Log::Error("ResetData ,m_item != null");
        m_dragItemTemp = nullptr;
    }
    // A tile still being dragged is discarded with its icon, since its drag ends here.
    ForgetTile(true);
    currentFilterType = FilterBlockType::normal;
    drag_point_id = -1;
    flag_onDrag = false;
    is_dirty = true;
}

DragListItem* ScrollDragOutCtrl::NewItem() {
    DragListItem* item = nullptr;
    // Entries whose item no longer exists come out as null and are dropped until a live one turns
    // up. Only an empty cache leads to a new copy of the template.
    while (item == nullptr && !cacheList.empty()) {
        item = cacheList.front().Get();
        cacheList.erase(cacheList.begin());
    }
    if (item == nullptr && itemTemplate && GetContent() != nullptr) {
        Engine::SceneObject* copy = Engine::Instantiate(itemTemplate.Get(), GetContent()->GetSceneObject());
        item = copy != nullptr ? copy->GetComponent<DragListItem>() : nullptr;
    }
    if (item == nullptr) {
        Engine::Log::Error("ScrollDragOutCtrl: the item template has no DragListItem");
        return nullptr;
    }
    item->Reset();
    item->GetSceneObject()->SetActive(true);
    return item;
}

void ScrollDragOutCtrl::Recycle(DragListItem* item) {
    if (item == nullptr) {
        return;
    }
    item->Reset();
    item->GetSceneObject()->SetActive(false);
    cacheList.emplace_back(item);
}

Vector2 ScrollDragOutCtrl::ContentPoint(Vector2 screenPos) const {
    return KavoFramWork::StaticTool::ScreenToLocalPos(*GetContent(), screenPos,
                                                      KavoFramWork::GameUtil::GetUICamera());
}

// Only the height decides; there is no lower or sideways limit. With content 200 high, y = 99 is
// inside and y = 100 is outside.
bool ScrollDragOutCtrl::InsideStrip(Vector2 contentPoint) const {
    return contentPoint.y < 0.5f * GetContent()->GetRect().height;
}

// Counts the centres at or left of x, which relies on their ascending order from the last layout.
// With centres 80, 200 and 320, x = 200 gives 2, so a drop exactly on a centre goes after that
// item.
int ScrollDragOutCtrl::InsertIndexAt(float x) const {
    int index = 0;
    while (index < static_cast<int>(gridCenterList.size()) &&
           gridCenterList[static_cast<std::size_t>(index)].x <= x) {
        ++index;
    }
    return index;
}

// Inserts an item, or moves it when an entry with the same id is already listed, so an id that was
// listed once stays listed once. The index refers to the list before the move.
void ScrollDragOutCtrl::TryToInsertItem(int index, DragListItem* item) {
    if (item == nullptr) {
        return;
    }
    const int id = item->ItemData() ? item->ItemData()->id : -1;
    auto found = std::find_if(gridList.begin(), gridList.end(), [id](const auto& entry) {
        return entry->ItemData() && entry->ItemData()->id == id;
    });
    if (found != gridList.end()) {
        const auto j = static_cast<int>(found - gridList.begin());
        if (j == index) {
            return;
        }
        gridList.erase(found);
        // Erasing an earlier entry shifts the target left by one. Moving A to index 2 in A B C
        // leaves B C, and the index becomes 1, giving B A C.
        if (j < index) {
            --index;
        }
    }
    index = std::clamp(index, 0, static_cast<int>(gridList.size()));
    gridList.insert(gridList.begin() + index, Engine::Ref<DragListItem>(item));
    is_dirty = true;
}

bool ScrollDragOutCtrl::CheckSreenPosIsInContent(Vector2 screenPos) {
    return GetContent() != nullptr && InsideStrip(ContentPoint(screenPos));
}

bool ScrollDragOutCtrl::TryToPutDownTileToList(Vector2 screenPos, int tileId) {
    if (m_dragItemTemp || GetContent() == nullptr) {
        return false;
    }
    // The unfiltered ids are checked, so a tile whose icon is hidden by the filter is not added a
    // second time.
    const std::vector<int> ids = GetTileIDArray(false);
    if (std::find(ids.begin(), ids.end(), tileId) != ids.end()) {
        return false;
    }
    const Vector2 p = ContentPoint(screenPos);
    if (!InsideStrip(p)) {
        return false;
    }
    DragListItem* item = NewItem();
    if (item == nullptr) {
        return false;
    }
    item->SetData(DragItemData::Of(tileId));
    TryToInsertItem(InsertIndexAt(p.x), item);
    LayoutDuring(item->PlayShowAni());
    RaiseStatusChanged();
    return true;
}

bool ScrollDragOutCtrl::IsDraggingTile(int tileId) {
    const DragListItem* item = m_dragItemTemp.Get();
    // currentTile is a plain pointer and cannot tell whether its object still exists;
    // m_currentTileLife refers to the same object and is tested before the pointer is used.
    return item != nullptr && currentTile != nullptr && m_currentTileLife && item->ItemData() &&
           item->ItemData()->id == tileId;
}

std::optional<std::vector<int>> ScrollDragOutCtrl::GetUIRemainList() {
    if (!GetSceneObject()->GetActiveInHierarchy()) {
        // An inactive tray gives no list at all, which callers can tell apart from the empty list
        // of a shown tray.
        return std::nullopt;
    }
    return GetTileIDArray(false);
}

void ScrollDragOutCtrl::OnBeginDrag(Engine::PointerEventData& eventData) {
    // One pointer owns the gesture; a second finger is ignored until the first one ends its drag.
    if (drag_point_id != -1 || m_dragItemTemp) {
        return;
    }
    canDragScrollView = true;
    flag_onDrag = true;
    drag_point_id = eventData.pointerId;
    Engine::SceneObject* pressed = eventData.pointerPressRaycast.gameObject.Get();
    if (pressed == nullptr) {
        pressed = eventData.rawPointerPress.Get();
    }
    DragListItem* item = pressed != nullptr ? pressed->GetComponentInParent<DragListItem>() : nullptr;
    if (item != nullptr && item->ItemData()) {
        m_dragItemTemp = item;
        // The grip point inside the icon is kept so that ItemStep can subtract it and the icon
        // does not jump to the finger.
        offset_startDarg = KavoFramWork::StaticTool::ScreenToLocalPos(item->Rect(), eventData.position,
                                                                      KavoFramWork::GameUtil::GetUICamera());
        ItemStep(*item, eventData, offset_startDarg);
    }
    if (canDragScrollView) {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void ScrollDragOutCtrl::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != drag_point_id) {
        return;
    }
    if (DragListItem* item = m_dragItemTemp.Get()) {
        ItemStep(*item, eventData, offset_startDarg);
    }
    if (canDragScrollView) {
        ScrollRect::OnDrag(eventData);
    } else {
        // Once an icon has left the strip, the scroll drag is ended so the strip stays still under
        // it.
        ScrollRect::OnEndDrag(eventData);
    }
}

void ScrollDragOutCtrl::OnEndDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != drag_point_id) {
        return;
    }
    drag_point_id = -1;
    flag_onDrag = false;
    if (DragListItem* item = m_dragItemTemp.Get()) {
        EndStep(*item, eventData);
    }
    // Cleared only after EndStep, so TryToPutDownTileToList refuses a tile while the dragged one
    // is still being put down.
    m_dragItemTemp = nullptr;
    if (canDragScrollView) {
        ScrollRect::OnEndDrag(eventData);
    }
}

// Decides from the icon's position, not the finger's, whether it is in the strip. Status changes
// only on crossing the edge, so the animations and the status event run once per crossing and not
// at every move.
void ScrollDragOutCtrl::ItemStep(DragListItem& item, Engine::PointerEventData& eventData, Vector2 offset) {
    const Vector2 p = ContentPoint(eventData.position) - offset;
    const bool inside = InsideStrip(p);
    if (inside) {
        if (item.Status() == Status::inOuter) {
            // The icon is still in gridList, so this moves it to the place under the drag.
            TryToInsertItem(InsertIndexAt(p.x), &item);
            item.SetStatus(Status::inList);
            LayoutDuring(item.PlayShowAni());
            RaiseStatusChanged();
        }
    } else {
        // Stays false until the next OnBeginDrag, so bringing the icon back down does not resume
        // scrolling.
        canDragScrollView = false;
        if (item.Status() == Status::inList) {
            item.SetStatus(Status::inOuter);
            LayoutDuring(item.PlayHideAni());
            RaiseStatusChanged();
        }
    }
    // The icon can be lifted but never drawn below its resting height of 0.
    item.SetLocalPosY(std::max(p.y, 0.0f));
    if (!inside) {
        // One tile serves the whole stay outside. After a failed spawn the pointer stays null, and
        // the next step outside tries again.
        if (currentTile == nullptr) {
            PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
            ITileObject* tile =
                board != nullptr ? board->SpawnTile(item.ItemData()->id, eventData.position) : nullptr;
            if (PelkoResponse::OnUserDragItemOut.HasSubscribers()) {
                PelkoResponse::OnUserDragItemOut.Invoke();
            }
            if (tile == nullptr) {
                canDragScrollView = false;
                return;
            }
            currentTile = tile;
            m_currentTileLife = dynamic_cast<Engine::Object*>(tile);
        }
        ScreenPos = eventData.position;
    } else if (currentTile != nullptr) {
        // Back in the strip, the spawned tile is discarded; leaving again spawns another.
        ForgetTile(true);
    }
}

void ScrollDragOutCtrl::EndStep(DragListItem& item, Engine::PointerEventData& eventData) {
    // A last step at the lift position brings the status and ScreenPos up to date before they
    // decide the outcome.
    ItemStep(item, eventData, offset_startDarg);
    if (item.Status() == Status::inList) {
        LayoutDuring(item.PlayMovePosYAni(0.0f));
        ForgetTile(true);
    } else if (item.Status() == Status::inOuter) {
        // The lookup needs the item's id, so it comes before Recycle resets the item. Both precede
        // Putdown, so the tray no longer lists the tile when it lands.
        RemoveFromGrid(item);
        is_dirty = true;
        Recycle(&item);
        if (currentTile != nullptr && m_currentTileLife) {
            // The tile lands where the finger was lifted.
            currentTile->SetPosOnScreenPos(ScreenPos);
            currentTile->Putdown();
        }
        // The tile has been handed to the board, so it is let go without being discarded.
        ForgetTile(false);
    }
    offset_startDarg = {};
}

void ScrollDragOutCtrl::RemoveFromGrid(const DragListItem& item) {
    const int id = item.ItemData() ? item.ItemData()->id : -1;
    auto found = std::find_if(gridList.begin(), gridList.end(), [id](const auto& entry) {
        return entry->ItemData() && entry->ItemData()->id == id;
    });
    if (found != gridList.end()) {
        gridList.erase(found);
    }
}

void ScrollDragOutCtrl::ReleaseDraggedItem() {
    m_dragItemTemp = nullptr;
    ForgetTile(false);
    canDragScrollView = false;
}

void ScrollDragOutCtrl::ForgetTile(bool discard) {
    if (discard && currentTile != nullptr && m_currentTileLife) {
        currentTile->Discard();
    }
    currentTile = nullptr;
    m_currentTileLife = nullptr;
}

void ScrollDragOutCtrl::Update() {
    // Runs each frame, so the tile is put back under a resting finger even when no drag event
    // arrives.
    if (flag_onDrag && currentTile != nullptr && m_currentTileLife) {
        currentTile->SetPosOnScreenPos(ScreenPos);
    }
    if (is_dirty) {
        // Cleared before the layout, so a request raised during it is kept for the next frame.
        is_dirty = false;
        DoLayout();
    }
}

// Places items from left to right. With sizes of 100 and an assumed space of 20, the first centre
// is 30 + 50 = 80, the second 150 + 50 = 200, and the content is 250 + 30 = 280 wide, or as wide
// as the view if that is more.
void ScrollDragOutCtrl::DoLayout() {
    Engine::RectTransform* content = GetContent();
    if (content == nullptr) {
        return;
    }
    float x = kPadding;
    bool placedOne = false;
    gridCenterList.clear();
    for (const auto& item : gridList) {
        const float w = item->GetItemSize();
        const bool visible = Passes(*item);
        item->GetSceneObject()->SetActive(visible);
        if (visible && placedOne) {
            x += UIConst::dragItemSpace;
        }
        item->SetAnchorPosX(x + w / 2);
        // Hidden items get a centre too, since indexes into this list must match gridList. They
        // take up no width.
        gridCenterList.push_back({x + w / 2, 0.0f});
        if (visible) {
            x += w;
            placedOne = true;
        }
    }
    const float width = std::max(GetViewRect().GetRect().width, x + kPadding);
    content->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    ApplyScrollAfterLayout(width);
}

void ScrollDragOutCtrl::ApplyScrollAfterLayout(float contentWidth) {
    Engine::RectTransform* content = GetContent();
    // ResetToTop raises only this flag and does not mark the layout dirty, so it waits for the
    // next layout.
    if (resetToTop) {
        resetToTop = false;
        content->SetAnchoredPosition({0, 0});
        StopMovement();
    } else if (haveRecordAnchorPos) {
        haveRecordAnchorPos = false;
        const float viewport = GetViewRect().GetRect().width;
        // Checks whether the old position would show space past the content's right end. With a
        // view of 1000 and a position of -600 the right edge is at 1600: content 1500 wide goes to
        // its end, content 1800 wide gets -600 back.
        if (viewport - recordAnchorPosX > contentWidth) {
            SetHorizontalNormalizedPosition(1.0f);
        } else {
            content->SetAnchoredPosition({recordAnchorPosX, content->GetAnchoredPosition().y});
        }
        StopMovement();
    }
}

}  // namespace KestinGame::Pelko::UI
