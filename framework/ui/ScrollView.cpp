/*
 * Shows a long data list with items only for the entries that cross the viewport. Each entry
 * carries a preset position inside the content, and the live items form a doubly linked chain from
 * m_firstItem to m_lastItem in data order. Refresh computes the positions and rebuilds the chain;
 * after that, LateUpdate compares the content position with the last frame's, recycles items at
 * the edge they left and adds items at the other. Init has to run first, because the viewport
 * bounds and the content's top-left anchoring that all the position arithmetic rests on are set
 * there. Programmed scrolls run as a sequence in m_seq, and user input is ignored meanwhile.
 */
#include "framework/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace KavoFramWork {

namespace {

// Items an edge check handles in one call before it gives up for this frame.
constexpr int kEdgeLimit = 10;

}  // namespace

void ScrollView::Init() {
    if (m_isInit) {
        return;
    }
    m_isInit = true;
    // The setup below serves lists with at most one scroll axis. m_isInit is already set, so
    // calling again does not retry.
    if (GetHorizontal() && GetVertical()) {
        return;
    }
    if (Engine::RectTransform* holder = m_itemPool.holder()) {
        holder->GetSceneObject()->SetActive(false);
    }
    if (m_templatePool) {
        m_templatePool->GetSceneObject()->SetActive(false);
    }
    Engine::RectTransform& view = GetViewRect();
    Engine::Vector2 size = view.GetRect().Size();
    Engine::Vector2 at = view.GetAnchoredPosition();
    // The viewport's anchored position is taken as its top-left corner, with y growing upwards. At
    // (0, 0) with size 600 x 400 the centre is (300, -200), and the bounds span x 0 to 600 and y
    // -400 to 0. The edge checks read these stored bounds, not the live rect.
    m_viewportBounds = Engine::Bounds({at.x + size.x * 0.5f, at.y - size.y * 0.5f, 0}, {size.x, size.y, 0});
    InitContent();
    // Templates already registered in the pool win; the children of m_templatePool are used only
    // when there are none.
    if (!m_itemPool.HasTemplates() && m_templatePool) {
        Engine::SceneObject* holder = m_templatePool->GetSceneObject();
        for (std::size_t i = 0; i < holder->GetChildCount(); ++i) {
            m_itemPool.AddTemplate(holder->GetChild(i));
        }
    }
}

// Only stores the entry. It gets a position and perhaps an item at the next Refresh, so many
// entries can be added for the cost of one layout.
void ScrollView::AddData(ScrollViewDataPtr entry) {
    if (!entry) {
        return;
    }
    entry->SetIndex(DataCount());
    m_dataList.push_back(std::move(entry));
}

void ScrollView::InsertData(int index, ScrollViewDataPtr entry) {
    OnInsertData(index, std::move(entry));
    Refresh();
}

void ScrollView::OnInsertData(int index, ScrollViewDataPtr entry) {
    // An index equal to the count is valid and appends.
    if (!entry || index < 0 || index > DataCount()) {
        return;
    }
    m_dataList.insert(m_dataList.begin() + index, std::move(entry));
    // An entry's index must equal its slot, because the edge checks step from an item's dataIndex
    // to its neighbour through GetDataByIndex. Every insertion and removal therefore renumbers the
    // list.
    for (std::size_t i = 0; i < m_dataList.size(); ++i) {
        m_dataList[i]->SetIndex(static_cast<int>(i));
    }
}

void ScrollView::DeleteData(int index) {
    OnDeleteData(index);
    Refresh();
}

void ScrollView::OnDeleteData(int index) {
    if (index < 0 || index >= DataCount()) {
        return;
    }
    // Items on screen are not touched here; the Refresh in DeleteData rebuilds them against the
    // new numbering.
    m_dataList.erase(m_dataList.begin() + index);
    for (std::size_t i = 0; i < m_dataList.size(); ++i) {
        m_dataList[i]->SetIndex(static_cast<int>(i));
    }
}

IScrollViewItemDataHandler* ScrollView::GetDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_dataList.size())) {
        return nullptr;
    }
    return m_dataList[static_cast<std::size_t>(index)].get();
}

void ScrollView::Clear() {
    // Items go before the entries they were filled from.
    RecycleAllItem(false);
    m_dataList.clear();
}

void ScrollView::ClearImmediately() {
    RecycleAllItem(true);
    m_dataList.clear();
}

void ScrollView::RecycleAllItem(bool immediately) {
    ScrollViewItem* item = FirstItem();
    while (item != nullptr) {
        // Read before recycling, since CutItem clears the item's links.
        ScrollViewItem* next = item->nextItem();
        ReadyRecycleItem(item);
        item = next;
    }
    // CutItem leaves the two ends alone, so they are dropped here; otherwise the next append would
    // link to a recycled item.
    m_firstItem = nullptr;
    m_lastItem = nullptr;
    // Handles the waiting items now instead of at the end of the next LateUpdate.
    if (immediately) {
        CheckWaitRecycleItem();
    }
}

void ScrollView::Refresh() {
    // Positions come first: OnRefresh decides from them which entries are visible and where their
    // items go.
    OnCalculateItemPos();
    OnRefresh();
}

void ScrollView::RefreshItem() {
    ForeachItem([](ScrollViewItem& item) { item.Refresh(); });
}

void ScrollView::ForeachItem(const std::function<void(ScrollViewItem&)>& handler) {
    for (ScrollViewItem* item = FirstItem(); item != nullptr;) {
        // The successor is taken first, so the handler may recycle the item it is given without
        // ending the walk.
        ScrollViewItem* next = item->nextItem();
        handler(*item);
        item = next;
    }
}

ScrollViewItem* ScrollView::FindItem(const std::any& para) {
    return FindItem(para, [](const std::any& p, ScrollViewItem& item) { return item.IsMatch(p); });
}

ScrollViewItem* ScrollView::FindItem(const std::any& para,
                                     const std::function<bool(const std::any&, ScrollViewItem&)>& match) {
    if (!match) {
        return nullptr;
    }
    for (ScrollViewItem* item = FirstItem(); item != nullptr; item = item->nextItem()) {
        if (match(para, *item)) {
            return item;
        }
    }
    return nullptr;
}

// Searches the data, so it also finds entries that have no item now, unlike FindItem, which walks
// only the live chain. An empty para gives -1 without calling match.
int ScrollView::FindItemDataIndex(
    const std::any& para,
    const std::function<bool(const std::any&, IScrollViewItemDataHandler&)>& match) const {
    if (!para.has_value() || !match) {
        return -1;
    }
    for (std::size_t i = 0; i < m_dataList.size(); ++i) {
        if (match(para, *m_dataList[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int ScrollView::GetFirstItemIndex() const {
    ScrollViewItem* first = FirstItem();
    // With no live item the answer is 0, the same as for the first entry.
    return first != nullptr ? first->dataIndex() : 0;
}

Engine::Vector2 ScrollView::GetFirstItemLeftTopPos() const {
    ScrollViewItem* first = FirstItem();
    if (first == nullptr) {
        // Without items this is the corner where the first entry would be laid out. Downward
        // distances are negative, hence the minus on the top padding.
        return {static_cast<float>(paddingLeft()), static_cast<float>(-paddingTop())};
    }
    Engine::Bounds bounds = first->GetBounds();
    return {bounds.GetMin().x, bounds.GetMax().y};
}

void ScrollView::SetContentPosition(Engine::Vector2 position, bool clamp) {
    if (clamp) {
        SetContentAnchoredPosition(GetClampContentPosition(position));
    } else if (Engine::RectTransform* content = GetContent()) {
        // Without clamping the position is written as given and may lie beyond the content's
        // limits.
        content->SetAnchoredPosition(position);
    }
}

// Keeps the view inside the content. With view 600 and content 1000, x is held between -400 and 0
// on a horizontal list and y between 0 and 400 on a vertical one. SetContentWidth and
// SetContentHeight never make the content smaller than the view, which keeps these ranges from
// turning inside out.
Engine::Vector2 ScrollView::GetClampContentPosition(Engine::Vector2 position) const {
    Engine::Vector2 view = ViewportSize();
    Engine::Vector2 content = ContentSize();
    if (GetHorizontal()) {
        if (position.x > 0) {
            position.x = 0;
        } else if (position.x < view.x - content.x) {
            position.x = view.x - content.x;
        }
    } else if (GetVertical()) {
        if (position.y < 0) {
            position.y = 0;
        } else if (position.y > content.y - view.y) {
            position.y = content.y - view.y;
        }
    }
    return position;
}

void ScrollView::ScrollToItem(int index, Callback onFinish) {
    ScrollToItem(index, 0.5f, std::move(onFinish));
}

void ScrollView::ScrollToItem(int index, float time, Callback onFinish) {
    // A request made during a running scroll is dropped, not queued, and its onFinish is not
    // called. The same holds for an index out of range.
    if (index < 0 || index >= DataCount() || IsTweening()) {
        return;
    }
    IScrollViewItemDataHandler* entry = GetDataByIndex(index);
    // The target is computed from the preset position, so the entry must have been through a
    // layout first.
    if (entry != nullptr && entry->IsPresetPosValid()) {
        DoContentScroll(CalculateContentTargetPosByItem(*entry), time, std::move(onFinish));
    }
}

void ScrollView::ScrollToPos(Engine::Vector2 position, float time, Callback onFinish) {
    if (IsTweening()) {
        return;
    }
    // The axis that does not scroll keeps its present value. The scrolling axis is not clamped
    // here, so the caller's target is used as it is.
    if (GetHorizontal()) {
        position.y = ContentPosition().y;
    } else if (GetVertical()) {
        position.x = ContentPosition().x;
    } else {
        return;
    }
    DoContentScroll(position, time, std::move(onFinish));
}

void ScrollView::ScrollToItemImmediately(int index) {
    if (index < 0 || index >= DataCount() || IsTweening()) {
        return;
    }
    SetContentAnchoredPosition(CalculateContentTargetPosByItem(*GetDataByIndex(index)));
}

void ScrollView::StopScroll(bool complete) {
    m_seq.Kill(complete);
}

void ScrollView::InitContent() {
    Engine::RectTransform* content = GetContent();
    if (content == nullptr) {
        return;
    }
    // The size is read before the anchors change, because a stretched content derives its rect
    // from them. Once both anchors meet in one point, the size delta is the size itself, so
    // writing it back keeps the content as large as it was.
    Engine::Vector2 size = content->GetRect().Size();
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta(size);
    // Anchor and pivot are both the top-left corner, so a content at (0, 0) shows its start, and
    // entries further down have a more negative y.
    content->SetAnchoredPosition({0, 0});
}

void ScrollView::SetContentWidth(float width) {
    if (Engine::RectTransform* content = GetContent()) {
        // A short list still fills the view, which leaves it no scroll range instead of a negative
        // one.
        content->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, std::max(ViewportSize().x, width));
    }
}

void ScrollView::SetContentHeight(float height) {
    if (Engine::RectTransform* content = GetContent()) {
        content->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, std::max(ViewportSize().y, height));
    }
}

void ScrollView::UpdateContentSize() {
    // An empty list returns early and the content keeps its last size.
    if (m_dataList.empty()) {
        return;
    }
    // The far edge of the last entry decides the size, so the preset positions must be up to date.
    // On a vertical list a last entry at y -900 with height 100 and bottom padding 20 gives |-900
    // - 100| + 20 = 1020.
    const IScrollViewItemDataHandler& last = *m_dataList.back();
    Engine::Vector2 position = last.presetPos();
    Engine::Vector2 size = GetSize(&last);
    if (GetHorizontal()) {
        SetContentWidth(position.x + size.x + static_cast<float>(paddingRight()));
    } else if (GetVertical()) {
        SetContentHeight(std::fabs(position.y - size.y) + static_cast<float>(paddingBottom()));
    }
}

void ScrollView::Layout() {
    OnBeforeLayout();
    OnLayout();
    OnAfterLayout();
}

void ScrollView::TouchScrollEnd(Engine::Vector2 previous, Engine::Vector2 current,
                                Engine::PointerEventData& eventData) {
    if (OnTouchScrollEnd) {
        OnTouchScrollEnd(previous, current, eventData);
    }
}

void ScrollView::OnScroll(Engine::PointerEventData& eventData) {
    // The wheel is ignored when the player may not touch the list or while a scroll tween runs, so
    // it can't pull against the tween.
    if (!AllowPlayerTouch() || IsTweening()) {
        return;
    }
    MyScrollRect::OnScroll(eventData);
    if (OnWheelScrolled) {
        OnWheelScrolled(eventData);
    }
}

void ScrollView::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (IsTweening()) {
        return;
    }
    // Set only once the tween test has passed; OnDrag and OnEndDrag look at it before handing
    // anything to the base.
    m_isDrag = true;
    MyScrollRect::OnBeginDrag(eventData);
    m_preTouchPos = eventData.pressPosition;
}

void ScrollView::OnDrag(Engine::PointerEventData& eventData) {
    if (IsTweening() || !m_isDrag) {
        return;
    }
    Engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // The direction comes from the whole movement since the press: 30 across and 40 down is
    // vertical, and a tie counts as horizontal. Movement across the list's axis is not passed to
    // the base.
    bool vertical = std::fabs(moved.y) > std::fabs(moved.x);
    if (vertical ? GetVertical() : GetHorizontal()) {
        MyScrollRect::OnDrag(eventData);
    }
    // Updated even when the movement was not passed on, so the end callback gets the last drag
    // position.
    m_preTouchPos = eventData.position;
}

void ScrollView::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IsTweening() || !m_isDrag) {
        return;
    }
    MyScrollRect::OnEndDrag(eventData);
    // Called before m_preTouchPos is overwritten, so the callback receives the last drag position
    // and the release position as two values.
    TouchScrollEnd(m_preTouchPos, eventData.position, eventData);
    m_isDrag = false;
    m_preTouchPos = eventData.position;
}

void ScrollView::LateUpdate() {
    // The base goes first, so that a content movement it makes is seen in this same frame. The
    // waiting items are handled last, after the edge checks have added theirs.
    MyScrollRect::LateUpdate();
    OnLateUpdate();
    CheckWaitRecycleItem();
}

void ScrollView::OnLateUpdate() {
    Engine::RectTransform* content = GetContent();
    if (content == nullptr) {
        return;
    }
    Engine::Vector2 previous = m_contentPreAnchoredPosition;
    Engine::Vector2 current = content->GetAnchoredPosition();
    Engine::Vector2 moved = current - previous;
    Engine::Vector2 view = ViewportSize();
    if (GetVertical()) {
        // A movement shorter than the view can be followed item by item at the edges. A longer
        // one, such as 700 with a view of 600, may leave no old item visible, so the chain is
        // rebuilt and the scroll handlers do nothing when near is false.
        bool near = std::fabs(moved.y) < view.y;
        if (!near) {
            Refresh();
        }
        // The content moving up brings later entries into view, moving down earlier ones. Steps of
        // 0.1 or less start no edge check.
        if (moved.y > 0.1f) {
            OnScrollUp(near);
        } else if (moved.y < -0.1f) {
            OnScrollDown(near);
        }
    }
    if (GetHorizontal()) {
        bool near = std::fabs(moved.x) < view.x;
        if (!near) {
            Refresh();
        }
        if (moved.x > 0.1f) {
            OnScrollRight(near);
        } else if (moved.x < -0.1f) {
            OnScrollLeft(near);
        }
    }
    // Called on every pass, also when previous and current are equal; a listener that cares must
    // compare them.
    if (OnValueChanged) {
        OnValueChanged(previous, current);
    }
    if (OnScrolling && GetVelocity() != Engine::Vector2{}) {
        OnScrolling(m_isDrag, previous, current);
    }
    // Stores the position read at the start, not the present one, so if a callback moves the
    // content the next frame still sees that movement.
    m_contentPreAnchoredPosition = current;
}

void ScrollView::ScrollTowardsEnd(bool near, Direction direction) {
    if (!near) {
        return;
    }
    // The side being left is trimmed before the other is extended. OnReuseItem is told only when
    // the extending check answers true.
    CheckFirstItemIsNeedRecycle();
    if (CheckLastItemIsNeedUpdate() && OnReuseItem) {
        OnReuseItem(direction);
    }
}

void ScrollView::ScrollTowardsStart(bool near, Direction direction) {
    if (!near) {
        return;
    }
    CheckLastItemIsNeedRecycle();
    if (CheckFirstItemIsNeedUpdate() && OnReuseItem) {
        OnReuseItem(direction);
    }
}

void ScrollView::OnScrollUp(bool near) {
    ScrollTowardsEnd(near, Direction::Up);
}

void ScrollView::OnScrollLeft(bool near) {
    // Content moving left shows later entries, so left is paired with up; right and down go back
    // towards the start.
    ScrollTowardsEnd(near, Direction::Left);
}

void ScrollView::OnScrollDown(bool near) {
    ScrollTowardsStart(near, Direction::Down);
}

void ScrollView::OnScrollRight(bool near) {
    ScrollTowardsStart(near, Direction::Right);
}

void ScrollView::OnCalculateItemPos() {
    if (m_dataList.empty()) {
        return;
    }
    if (GetHorizontal()) {
        OnCalculateItemPosByHorizontal();
    } else if (GetVertical()) {
        OnCalculateItemPosByVertical();
    }
    UpdateContentSize();
}

void ScrollView::OnCalculateItemPosByHorizontal() {
    // Each entry starts one size plus one space after the one before. With left padding 10, widths
    // of 100 and space 5, x runs 10, 115, 220.
    Engine::Vector2 at{static_cast<float>(paddingLeft()), static_cast<float>(-paddingTop())};
    for (const ScrollViewDataPtr& entry : m_dataList) {
        entry->SetPresetPos(at);
        at.x += GetSize(entry.get()).x + spaceX();
    }
}

void ScrollView::OnCalculateItemPosByVertical() {
    Engine::Vector2 at{static_cast<float>(paddingLeft()), static_cast<float>(-paddingTop())};
    for (const ScrollViewDataPtr& entry : m_dataList) {
        entry->SetPresetPos(at);
        // Downwards is negative: with top padding 10, heights of 100 and space 5, y runs -10,
        // -115, -220.
        at.y -= GetSize(entry.get()).y + spaceY();
    }
}

void ScrollView::OnRefresh() {
    RecycleAllItem(false);
    if (m_dataList.empty()) {
        return;
    }
    Engine::Rect view = ViewportRect();
    Engine::Vector2 content = ContentPosition();
    // The running corner is the fallback for entries without a valid preset position; a valid one
    // replaces it and the count goes on from there.
    Engine::Vector2 at{static_cast<float>(paddingLeft()), static_cast<float>(-paddingTop())};
    for (const ScrollViewDataPtr& entry : m_dataList) {
        Engine::Vector2 size = GetSize(entry.get());
        if (entry->IsPresetPosValid()) {
            at = entry->presetPos();
        }
        // Moves the entry from content space to the space of the viewport bounds. With the content
        // at y 500, an entry at -450 of height 100 spans 50 to -50, so it crosses a view of 0 to
        // -400 and gets an item.
        Engine::Vector2 topLeft = content + at;
        if (IsRectCrossRect(view, topLeft, {topLeft.x + size.x, topLeft.y - size.y})) {
            if (ScrollViewItem* item = ShowEntryLast(*entry)) {
                item->SetAnchoredPositionByLeftTopPos(at);
            }
        }
        if (GetHorizontal()) {
            at.x += size.x + spaceX();
            // The corner has already moved on to the next entry. Once that one starts beyond the
            // far edge, the later ones do too, so the walk stops; entries before the view are
            // passed over without an item.
            if (view.XMax() < content.x + at.x) {
                break;
            }
        } else if (GetVertical()) {
            at.y -= size.y + spaceY();
            if (content.y + at.y < view.YMin()) {
                break;
            }
        }
    }
}

void ScrollView::CheckFirstItemIsNeedRecycle() {
    RecycleFromStart(kEdgeLimit, "__CheckFirstItemIsNeedRecycle, 循环超过了10次，请检查代码");
}

void ScrollView::CheckLastItemIsNeedRecycle() {
    RecycleFromEnd(kEdgeLimit, "__CheckLastItemIsNeedRecycle, 循环超过了10次，请检查代码");
}

void ScrollView::RecycleFromStart(int limit, const char* errorAtLimit) {
    for (int handled = 0;; ++handled) {
        ScrollViewItem* first = FirstItem();
        if (first == nullptr || !first->isUsing()) {
            return;
        }
        Engine::Bounds bounds = first->GetViewportBounds();
        // The first item stays while any part of it reaches the view's starting edge, and merely
        // touching counts as reaching it.
        if ((GetHorizontal() && bounds.GetMax().x >= m_viewportBounds.GetMin().x) ||
            (GetVertical() && bounds.GetMin().y <= m_viewportBounds.GetMax().y)) {
            return;
        }
        // Tested after the edge test, so with a limit of 10, ten items are recycled silently and
        // the error appears only if an eleventh is out of view too.
        if (handled == limit) {
            if (errorAtLimit != nullptr) {
                Engine::Log::Error(errorAtLimit);
            }
            return;
        }
        // The head moves on before the item is recycled, because recycling clears the link to its
        // successor. When the chain runs empty both ends must be null, as AppendLastItem and
        // InsertFirstItem decide by them.
        m_firstItem = first->nextItem();
        if (!m_firstItem) {
            m_lastItem = nullptr;
        }
        ReadyRecycleItem(first);
    }
}

void ScrollView::RecycleFromEnd(int limit, const char* errorAtLimit) {
    for (int handled = 0;; ++handled) {
        ScrollViewItem* last = LastItem();
        if (last == nullptr || !last->isUsing()) {
            return;
        }
        Engine::Bounds bounds = last->GetViewportBounds();
        // The mirror of RecycleFromStart: the last item stays while its near side has not passed
        // the view's far edge.
        if ((GetHorizontal() && bounds.GetMin().x <= m_viewportBounds.GetMax().x) ||
            (GetVertical() && bounds.GetMax().y >= m_viewportBounds.GetMin().y)) {
            return;
        }
        if (handled == limit) {
            if (errorAtLimit != nullptr) {
                Engine::Log::Error(errorAtLimit);
            }
            return;
        }
        // The tail steps back first, for the same reason as the head above: CutItem clears
        // preItem.
        m_lastItem = last->preItem();
        if (!m_lastItem) {
            m_firstItem = nullptr;
        }
        ReadyRecycleItem(last);
    }
}

bool ScrollView::CheckFirstItemIsNeedUpdate() {
    ScrollViewItem* first = FirstItem();
    if (first == nullptr || !first->isUsing()) {
        return false;
    }
    bool created = false;
    // An entry whose template is unknown gets no item and is passed over.
    for (int handled = 0, previous = first->dataIndex() - 1; previous >= 0; ++handled, --previous) {
        // Read anew in each round, since an item added in the last round is now the head. The loop
        // ends when the head reaches or passes the view's starting edge.
        Engine::Bounds bounds = FirstItem()->GetViewportBounds();
        if ((GetHorizontal() && bounds.GetMin().x <= m_viewportBounds.GetMin().x) ||
            (GetVertical() && bounds.GetMax().y >= m_viewportBounds.GetMax().y)) {
            return created;
        }
        if (handled == kEdgeLimit) {
            Engine::Log::Error("__CheckFirstItemIsNeedUpdate, 循环超过了10次，请检查代码");
            return true;
        }
        const IScrollViewItemDataHandler& entry = *GetDataByIndex(previous);
        if (ScrollViewItem* item = ShowEntryFirst(entry)) {
            // The item is already linked and sized at this point; the fallback placement measures
            // from its neighbour and needs that link.
            PlaceByPreset(item, entry, false);
            created = true;
        }
    }
    return created;
}

bool ScrollView::CheckLastItemIsNeedUpdate() {
    ScrollViewItem* last = LastItem();
    if (last == nullptr || !last->isUsing()) {
        return false;
    }
    bool created = false;
    // Starts right after the entry of the last live item and goes on until the tail covers the far
    // edge or the data ends.
    for (int handled = 0, next = last->dataIndex() + 1; next < DataCount(); ++handled, ++next) {
        Engine::Bounds bounds = LastItem()->GetViewportBounds();
        if ((GetHorizontal() && bounds.GetMax().x >= m_viewportBounds.GetMax().x) ||
            (GetVertical() && bounds.GetMin().y <= m_viewportBounds.GetMin().y)) {
            return created;
        }
        if (handled == kEdgeLimit) {
            Engine::Log::Error("__CheckLastItemIsNeedUpdate, 循环超过了10次，请检查代码");
            // The limit answers true even if no round produced an item.
            return true;
        }
        const IScrollViewItemDataHandler& entry = *GetDataByIndex(next);
        if (ScrollViewItem* item = ShowEntryLast(entry)) {
            PlaceByPreset(item, entry, true);
            created = true;
        }
    }
    return created;
}

void ScrollView::PlaceByPreset(ScrollViewItem* item, const IScrollViewItemDataHandler& entry,
                               bool afterPrevious) {
    if (entry.IsPresetPosValid()) {
        Engine::Log::Info("使用预设位置");
        item->SetAnchoredPositionByLeftTopPos(entry.presetPos());
    } else {
        Engine::Log::Info("使用Item位置");
        // Without a valid preset the item is set against its neighbour in the chain: the one
        // before it when appending, the one after it when inserting at the head.
        afterPrevious ? SetItemAnchoredPositionByPreItem(item) : SetItemAnchoredPositionByNextItem(item);
    }
}

void ScrollView::ActivateItem(ScrollViewItem* item, int sibling) {
    if (item == nullptr) {
        return;
    }
    item->SetStatus(ItemStatus::Using);
    Engine::SceneObject* object = item->GetSceneObject();
    Engine::SceneObject* content = GetContent() != nullptr ? GetContent()->GetSceneObject() : nullptr;
    if (content != nullptr && object->GetParent() != content) {
        object->SetParent(content, false);
    }
    if (!object->GetActiveSelf()) {
        object->SetActive(true);
    }
    // A negative index means last. Appended items become the last sibling and inserted ones the
    // first, so the sibling order of live items follows the chain.
    if (sibling < 0) {
        object->SetAsLastSibling();
    } else {
        object->SetSiblingIndex(sibling);
    }
    item->Activate();
}

void ScrollView::ReadyRecycleItem(ScrollViewItem* item) {
    if (item == nullptr) {
        return;
    }
    // Unlinks before the pool gets the item. Callers must move m_firstItem and m_lastItem
    // themselves.
    CutItem(item);
    m_itemPool.Wait(item);
}

void ScrollView::CutItem(ScrollViewItem* item) {
    ScrollViewItem* previous = item->preItem();
    ScrollViewItem* next = item->nextItem();
    // The neighbours are joined to each other, so an item can also be taken from the middle
    // without breaking the chain.
    if (previous != nullptr) {
        previous->SetNextItem(next);
    }
    if (next != nullptr) {
        next->SetPreItem(previous);
    }
    item->SetPreItem(nullptr);
    item->SetNextItem(nullptr);
}

void ScrollView::RefreshItem(ScrollViewItem* item, const IScrollViewItemDataHandler& entry) {
    if (item == nullptr) {
        return;
    }
    // The size is set before the data, so RefreshData runs on an item that already has it. An
    // entry without a valid size leaves the item's size as it is.
    if (entry.IsSizeValid()) {
        item->SetSize(entry.size());
    }
    item->RefreshData(entry.index(), entry.GetData());
}

void ScrollView::AppendLastItem(ScrollViewItem* item) {
    ScrollViewItem* last = LastItem();
    item->SetPreItem(last);
    item->SetNextItem(nullptr);
    if (last != nullptr) {
        last->SetNextItem(item);
    } else {
        // In an empty chain the new item becomes both head and tail.
        m_firstItem = item;
    }
    m_lastItem = item;
}

void ScrollView::InsertFirstItem(ScrollViewItem* item) {
    ScrollViewItem* first = FirstItem();
    item->SetNextItem(first);
    item->SetPreItem(nullptr);
    if (first != nullptr) {
        first->SetPreItem(item);
    } else {
        m_lastItem = item;
    }
    m_firstItem = item;
}

// Activates, fills and links the item but does not place it; that is the caller's task. Null means
// that no item was obtained for the template name, and the chain is then unchanged.
ScrollViewItem* ScrollView::ShowEntryLast(const IScrollViewItemDataHandler& entry) {
    ScrollViewItem* item = GetItemByName(entry.GetTemplateName());
    if (item != nullptr) {
        ActivateItem(item, -1);
        RefreshItem(item, entry);
        AppendLastItem(item);
    }
    return item;
}

ScrollViewItem* ScrollView::ShowEntryFirst(const IScrollViewItemDataHandler& entry) {
    ScrollViewItem* item = GetItemByName(entry.GetTemplateName());
    if (item != nullptr) {
        ActivateItem(item, 0);
        RefreshItem(item, entry);
        InsertFirstItem(item);
    }
    return item;
}

Engine::Vector2 ScrollView::GetSize(const IScrollViewItemDataHandler* entry) const {
    if (entry == nullptr) {
        return {};
    }
    // The entry's own size wins, then the template's rect. With neither the size is zero, so the
    // entry takes no room of its own but the spacing around it still counts in the layout.
    if (entry->IsSizeValid()) {
        return entry->size();
    }
    Engine::SceneObject* found = m_itemPool.FindTemplate(entry->GetTemplateName());
    auto* rect = found != nullptr ? dynamic_cast<Engine::RectTransform*>(found->GetTransform()) : nullptr;
    return rect != nullptr ? rect->GetRect().Size() : Engine::Vector2{};
}

bool ScrollView::IsRectCrossRect(const Engine::Rect& rect, Engine::Vector2 topLeft,
                                 Engine::Vector2 bottomRight) {
    // Tests for separation on each side and negates it. Rectangles that only share an edge count
    // as crossing.
    return !(bottomRight.x < rect.XMin() || topLeft.x > rect.XMax() || topLeft.y < rect.YMin() ||
             bottomRight.y > rect.YMax());
}

void ScrollView::SetItemAnchoredPositionByPreItem(ScrollViewItem* item) {
    ScrollViewItem* previous = item != nullptr ? item->preItem() : nullptr;
    if (previous == nullptr) {
        return;
    }
    Engine::Bounds bounds = previous->GetBounds();
    if (GetHorizontal()) {
        item->SetAnchoredPositionByLeftTopPos({bounds.GetMax().x + spaceX(), bounds.GetMax().y});
    } else if (GetVertical()) {
        // A previous item whose bottom is at -200, with space 10, puts the new top at -210.
        item->SetAnchoredPositionByLeftTopPos({bounds.GetMin().x, bounds.GetMin().y - spaceY()});
    }
}

void ScrollView::SetItemAnchoredPositionByNextItem(ScrollViewItem* item) {
    ScrollViewItem* next = item != nullptr ? item->nextItem() : nullptr;
    if (next == nullptr) {
        return;
    }
    Engine::Bounds bounds = next->GetBounds();
    if (GetHorizontal()) {
        item->SetAnchoredPositionByRightTopPos({bounds.GetMin().x - spaceX(), bounds.GetMax().y});
    } else if (GetVertical()) {
        // Placed by its bottom edge, because the item grows away from its neighbour: a next item
        // with its top at -200 and space 10 puts the new bottom at -190.
        item->SetAnchoredPositionByLeftBottomPos({bounds.GetMin().x, bounds.GetMax().y + spaceY()});
    }
}

void ScrollView::DoContentScroll(Engine::Vector2 target, float time, Callback onFinish) {
    // The old sequence and the list's own movement are both stopped first, so that nothing else
    // moves the content during the tween.
    m_seq.Kill(false);
    StopMovement();
    if (Engine::RectTransform* content = GetContent()) {
        RunScrollTween(Engine::UITweens::AnchorPos(content, target, time).SetEase(Engine::Ease::Linear),
                       std::move(onFinish));
    }
}

void ScrollView::RunScrollTween(Engine::Tween& tween, Callback onFinish) {
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.Append(tween);
    // The list may be gone when the sequence completes, hence the Ref; onFinish runs either way.
    // m_seq is reset before onFinish, so a scroll started from inside the callback keeps its
    // handle.
    sequence.OnComplete([self = Engine::Ref<ScrollView>(this), onFinish = std::move(onFinish)] {
        if (self) {
            self->m_seq.Reset();
        }
        if (onFinish) {
            onFinish();
        }
    });
    m_seq = Engine::TweenRef<Engine::Sequence>(sequence);
}

// Centres the entry in the view, then limits the target to the content's range. On a vertical list
// with view 600 and content 2000, an entry at y -700 of height 100 gives 50 - 300 + 700 = 450,
// within 0 to 1400. An entry near either end stops at the limit instead of being centred.
Engine::Vector2 ScrollView::CalculateContentTargetPosByItem(const IScrollViewItemDataHandler& entry) const {
    Engine::Vector2 view = ViewportSize();
    Engine::Vector2 content = ContentSize();
    Engine::Vector2 size = GetSize(&entry);
    Engine::Vector2 at = entry.presetPos();
    Engine::Vector2 target = ContentPosition();
    if (GetHorizontal()) {
        float t = view.x * 0.5f - at.x - size.x * 0.5f;
        target.x = t < view.x - content.x ? view.x - content.x : (t > 0 ? 0 : t);
    } else if (GetVertical()) {
        float t = size.y * 0.5f - view.y * 0.5f - at.y;
        target.y = t < 0 ? 0 : (t > content.y - view.y ? content.y - view.y : t);
    }
    return target;
}

Engine::Rect ScrollView::ViewportRect() const {
    Engine::Vector3 min = m_viewportBounds.GetMin();
    Engine::Vector3 max = m_viewportBounds.GetMax();
    return Engine::Rect::MinMax(min.x, min.y, max.x, max.y);
}

Engine::Vector2 ScrollView::ViewportSize() const {
    Engine::Vector3 size = m_viewportBounds.GetSize();
    return {size.x, size.y};
}

Engine::Vector2 ScrollView::ContentPosition() const {
    Engine::RectTransform* content = GetContent();
    // Without a content the position, like the size below, is zero, so callers need no null test
    // of their own.
    return content != nullptr ? content->GetAnchoredPosition() : Engine::Vector2{};
}

Engine::Vector2 ScrollView::ContentSize() const {
    Engine::RectTransform* content = GetContent();
    return content != nullptr ? content->GetRect().Size() : Engine::Vector2{};
}

}  // namespace KavoFramWork
