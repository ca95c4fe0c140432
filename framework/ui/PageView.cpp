/*
 * Turns pages with two items: the main page and one backup beside it. CheckItem prepares the
 * backup once a drag uncovers a gap; OnEndDrag picks a page by swipe or by position, and
 * ScrollToItem_Sub animates to it. FinishScrollToItem promotes the backup to main or releases it,
 * then lays out again so that the current page returns to its start, middle or end place.
 * Refreshes and immediate jumps rework the same two slots.
 */
#include "framework/ui/PageView.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

namespace KavoFramWork {

// Does not recycle the item it replaces; callers hand that one to ReadyRecycleItem first. Setting
// the flag here also turns a promoted backup into a main item.
void PageView::SetMainItem(ScrollViewItem* item) {
    m_mainItem = item;
    if (item != nullptr) {
        item->SetIsMain(true);
    }
}

void PageView::SetBackupItem(ScrollViewItem* item) {
    m_backupItem = item;
    if (item != nullptr) {
        item->SetIsMain(false);
    }
}

void PageView::Refresh() {
    OnRefresh();
}

void PageView::ForeachItem(const std::function<void(ScrollViewItem&)>& handler) {
    // Taken before the handler sees the main page, so a handler that reassigns the backup slot
    // does not change which item is visited second.
    Engine::Ref<ScrollViewItem> backup = m_backupItem;
    if (ScrollViewItem* main = mainItem()) {
        handler(*main);
    }
    if (backup) {
        handler(*backup);
    }
}

void PageView::RefreshItem() {
    ForeachItem([](ScrollViewItem& item) { item.Refresh(); });
}

void PageView::RecycleAllItem(bool immediately) {
    ReadyRecycleItem(mainItem());
    ReadyRecycleItem(backupItem());
    // Both slots are emptied whatever the flag says; it only decides whether the waiting items are
    // processed within this call.
    m_mainItem = nullptr;
    m_backupItem = nullptr;
    if (immediately) {
        CheckWaitRecycleItem();
    }
}

void PageView::ScrollToItem(int index, Callback onFinish) {
    // A request out of range or made during a page change is dropped, and its onFinish is never
    // called.
    if (index < 0 || index >= DataCount() || IsTweening()) {
        return;
    }
    ScrollToItem_Sub(index, kMoveTime, std::move(onFinish));
}

void PageView::ScrollToItemImmediately(int index) {
    if (index < 0 || index >= DataCount() || IsTweening()) {
        return;
    }
    ScrollToItem_Sub_Immediately(index);
}

bool PageView::GeatureCheck(const Engine::PointerEventData* eventData) const {
    return eventData != nullptr && totalDragTime() <= kGeatureDragTime;
}

void PageView::OnInsertData(int, ScrollViewDataPtr) {
    Engine::Log::Error("PageView 不支持InsertData，请全量更新");
}

void PageView::OnDeleteData(int) {
    Engine::Log::Error("PageView 不支持DeleteData，请全量更新");
}

void PageView::VerifyMainItem(const IScrollViewItemDataHandler& entry) {
    ScrollViewItem* main = mainItem();
    // An item of the same template is kept and only needs new data, so paging through entries of
    // one template reuses the same objects.
    if (main != nullptr && main->originName() == entry.GetTemplateName()) {
        return;
    }
    ReadyRecycleItem(main);
    ScrollViewItem* item = GetItemByName(entry.GetTemplateName());
    ActivateItem(item, -1);
    SetMainItem(item);
}

void PageView::VerifyBackupItem(const IScrollViewItemDataHandler& entry) {
    ScrollViewItem* backup = backupItem();
    if (backup != nullptr && backup->originName() == entry.GetTemplateName()) {
        return;
    }
    ReadyRecycleItem(backup);
    ScrollViewItem* item = GetItemByName(entry.GetTemplateName());
    ActivateItem(item, -1);
    SetBackupItem(item);
}

void PageView::ReleaseBackupItem() {
    ReadyRecycleItem(backupItem());
    m_backupItem = nullptr;
}

void PageView::OnRefresh() {
    int count = DataCount();
    if (count == 0) {
        return;
    }
    ScrollViewItem* main = mainItem();
    if (main == nullptr) {
        InitItem(0);
        return;
    }
    // The list shrank below the current page: with the main page at index 7 and 5 entries left,
    // the view restarts on index 4.
    if (main->dataIndex() >= count) {
        InitItem(count - 1);
        return;
    }
    const IScrollViewItemDataHandler& entry = *GetDataByIndex(main->dataIndex());
    VerifyMainItem(entry);
    // The main item is read again because VerifyMainItem may just have replaced it with one of
    // another template.
    RefreshItem(mainItem(), entry);
    if (ScrollViewItem* backup = backupItem()) {
        if (backup->dataIndex() >= count) {
            ReleaseBackupItem();
        } else {
            // Goes through the full preparation, not just a data refresh, since either page may be
            // a new item that still has to be linked and placed.
            PrepareBackupItem(backup->dataIndex());
        }
    }
}

void PageView::InitItem(int start) {
    if (DataCount() == 0 || start > DataCount() - 1) {
        return;
    }
    RecycleAllItem(false);
    const IScrollViewItemDataHandler& entry = *GetDataByIndex(start);
    ScrollViewItem* item = GetItemByName(entry.GetTemplateName());
    ActivateItem(item, -1);
    SetMainItem(item);
    RefreshItem(item, entry);
    Layout();
}

void PageView::PrepareBackupItem(int index) {
    const IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
    VerifyBackupItem(entry);
    ScrollViewItem* backup = backupItem();
    if (backup == nullptr) {
        return;
    }
    // The order matters: LinkItem compares data indexes and refuses equal ones, so a reused backup
    // needs its new index first. Placement comes last because it follows the link just made.
    backup->SetDataIndex(entry.index());
    LinkItem(mainItem(), backup);
    RefreshItem(backup, entry);
    SetItemAnchoredPositionByLinkItem(backup);
}

void PageView::UpdateContentSize() {
    ScrollViewItem* main = mainItem();
    Engine::Vector2 page = main != nullptr && main->rectTransform() != nullptr
                               ? main->rectTransform()->GetRect().Size()
                               : ViewportSize();
    // Room is kept for the current page and one neighbour on each side, however long the list is.
    // Horizontal pages 600 wide with spacing 10, no padding and 5 entries give 600 * 3 + 20 =
    // 1820.
    int shown = std::min(DataCount(), 3);
    float pages = shown < 2 ? 1.0f : static_cast<float>(shown);
    if (GetHorizontal()) {
        SetContentWidth(page.x * pages + 2 * spaceX() + static_cast<float>(paddingLeft() + paddingRight()));
    } else if (GetVertical()) {
        SetContentHeight(page.y * pages + 2 * spaceY() + static_cast<float>(paddingTop() + paddingBottom()));
    }
}

void PageView::OnLayout() {
    ScrollViewItem* main = mainItem();
    if (main == nullptr || (!GetHorizontal() && !GetVertical())) {
        return;
    }
    Engine::Vector2 content = ContentSize();
    float left = static_cast<float>(paddingLeft());
    float top = static_cast<float>(-paddingTop());
    int index = main->dataIndex();
    // Tested before the last index, so a sole page, which is both first and last, goes to the
    // start.
    if (index == 0) {
        main->SetAnchoredPositionByLeftTopPos({left, top});
    } else if (index == DataCount() - 1) {
        if (GetHorizontal()) {
            main->SetAnchoredPositionByRightTopPos({content.x - static_cast<float>(paddingRight()), top});
        } else {
            main->SetAnchoredPositionByLeftBottomPos({left, static_cast<float>(paddingBottom()) - content.y});
        }
    } else if (GetHorizontal()) {
        // In a content 1820 wide the centre is 910, so a page 600 wide spans 610 to 1210 and
        // leaves 600 plus a spacing of 10 free on both sides for a neighbour.
        main->SetAnchoredPositionByTopMiddlePos({content.x * 0.5f, top});
    } else {
        main->SetAnchoredPositionByLeftMiddlePos({left, -content.y * 0.5f});
    }
    // The content moves along with the page, so the page stays in view after being put at another
    // place in the content.
    DoMoveToItem(main);
}

Engine::Vector2 PageView::TargetOf(ScrollViewItem* item) {
    Engine::Bounds bounds = item->GetBounds();
    Engine::Vector2 target = ContentPosition();
    // Only the scrolling axis changes; the other keeps its present content position. A page whose
    // left edge is at 610 gives a content x of -610.
    if (GetHorizontal()) {
        target.x = -bounds.GetMin().x;
    } else if (GetVertical()) {
        target.y = -bounds.GetMax().y;
    }
    return target;
}

void PageView::DoMoveToItem(ScrollViewItem* item) {
    SetContentAnchoredPosition(TargetOf(item));
}

void PageView::OnLateUpdate() {
    // Runs before the base step, so a neighbour that is needed is already in place when the list
    // does its own work.
    CheckItem();
    ScrollView::OnLateUpdate();
}

void PageView::CheckItem() {
    ScrollViewItem* main = mainItem();
    if (main == nullptr) {
        return;
    }
    ScrollViewItem* backup = backupItem();
    int index = main->dataIndex();
    // The link tells which side the backup is on. A backup on the other side does not count, and
    // PrepareBackupItem then moves it over.
    bool needPrevious = index > 0 && !(backup != nullptr && main->preItem() == backup);
    bool needNext = index < DataCount() - 1 && !(backup != nullptr && main->nextItem() == backup);
    Engine::Bounds page = main->GetViewportBounds();
    int step = 0;
    if (GetHorizontal()) {
        float moved = page.GetMin().x - m_viewportBounds.GetMin().x;
        // A page more than 1 unit right of the viewport's left edge uncovers a gap before it, so
        // the previous entry is needed; the margin ignores tiny offsets. With index 3 and a page
        // 40 to the right, the step is -1 and the backup shows entry 2.
        if (moved > 1) {
            step = needPrevious ? -1 : 0;
        } else if (moved < -1 && needNext) {
            step = 1;
        }
    } else if (GetVertical()) {
        float moved = page.GetMax().y - m_viewportBounds.GetMax().y;
        // The y axis points up: a page top below the viewport's top uncovers the space above,
        // where the previous page belongs.
        if (moved < -1) {
            step = needPrevious ? -1 : 0;
        } else if (moved > 1 && needNext) {
            step = 1;
        }
    }
    if (step != 0) {
        PrepareBackupItem(index + step);
    }
}

void PageView::LinkItem(ScrollViewItem* item1, ScrollViewItem* item2) {
    if (item1 == nullptr || item2 == nullptr) {
        Engine::Log::Warning("Pageview => __LinkItem failed , item is null");
        return;
    }
    if (item1 == item2 || item1->dataIndex() == item2->dataIndex()) {
        Engine::Log::Warning("Pageview => __LinkItem failed");
        return;
    }
    CutItem(item1);
    CutItem(item2);
    // Data indexes decide the order, not the arguments: with indexes 4 and 3 the second item
    // becomes the predecessor.
    ScrollViewItem* lower = item1->dataIndex() < item2->dataIndex() ? item1 : item2;
    ScrollViewItem* higher = lower == item1 ? item2 : item1;
    lower->SetNextItem(higher);
    higher->SetPreItem(lower);
}

void PageView::SetItemAnchoredPositionByLinkItem(ScrollViewItem* item) {
    // A backup after the main page has a predecessor and is placed from it; one before the main
    // page has only a successor.
    if (item->preItem() != nullptr) {
        SetItemAnchoredPositionByPreItem(item);
    } else if (item->nextItem() != nullptr) {
        SetItemAnchoredPositionByNextItem(item);
    }
}

void PageView::OnEndDrag(Engine::PointerEventData& eventData) {
    // Only a drag whose end the list accepted turns or settles the pages.
    bool accepted = isDrag() && !IsTweening();
    ScrollView::OnEndDrag(eventData);
    // Checked again after the base call, which may itself have started a scroll. The drag time is
    // also read only after that call, so that it covers the drag just ended.
    if (!accepted || IsTweening() || Ignore()) {
        return;
    }
    Engine::Vector2 delta = eventData.position - eventData.pressPosition;
    if (totalDragTime() > kGeatureDragTime) {
        CheckAutoAdjust(delta);
        return;
    }
    ScrollViewItem* main = mainItem();
    if (main == nullptr) {
        Engine::Log::Error("PageView Geature Check Error!");
        return;
    }
    // Dragging right or down goes back, dragging left or up goes forward. A swipe past either end
    // yields an index that ScrollToItem's range check drops.
    int step = GetHorizontal() ? (eventData.position.x > eventData.pressPosition.x ? -1 : 1)
                               : (eventData.position.y > eventData.pressPosition.y ? 1 : -1);
    ScrollToItem(main->dataIndex() + step, nullptr);
}

void PageView::CheckAutoAdjust(Engine::Vector2 delta) {
    if (mainItem() == nullptr) {
        return;
    }
    if (GetHorizontal()) {
        HorizontalAutoAdjust(delta.x);
    } else if (GetVertical()) {
        VerticalAutoAdjust(delta.y);
    }
}

void PageView::HorizontalAutoAdjust(float deltaX) {
    ScrollViewItem* main = mainItem();
    Engine::Bounds page = main->GetViewportBounds();
    float centre = m_viewportBounds.center.x;
    int index = main->dataIndex();
    if (deltaX < 1) {
        if (index == DataCount() - 1) {
            // Nothing follows the last page, so there is no page to settle on and the backup is
            // let go.
            ReleaseBackupItem();
        } else if (page.GetMax().x > centre) {
            DoAutoScrollToItem(main, kMoveTime, nullptr);
        } else {
            ScrollToItem_Sub(index + 1, kMoveTime, nullptr);
        }
    } else if (index == 0) {
        ReleaseBackupItem();
    } else if (page.GetMin().x < centre) {
        DoAutoScrollToItem(main, kMoveTime, nullptr);
    } else {
        ScrollToItem_Sub(index - 1, kMoveTime, nullptr);
    }
}

void PageView::VerticalAutoAdjust(float deltaY) {
    ScrollViewItem* main = mainItem();
    Engine::Bounds page = main->GetViewportBounds();
    float centre = m_viewportBounds.center.y;
    int index = main->dataIndex();
    if (deltaY < 1) {
        if (index == 0) {
            return;
        }
        if (page.GetMax().y > centre) {
            DoAutoScrollToItem(main, kMoveTime, nullptr);
        } else {
            ScrollToItem_Sub(index - 1, kMoveTime, nullptr);
        }
    } else if (deltaY > 1) {
        if (index == DataCount() - 1) {
            return;
        }
        // Dragging up reveals the next page, so the bottom edge decides. With the centre at 0 and
        // a page from -400 to 400, a drag of 450 up lifts the bottom to 50 and turns the page.
        if (page.GetMin().y < centre) {
            DoAutoScrollToItem(main, kMoveTime, nullptr);
        } else {
            ScrollToItem_Sub(index + 1, kMoveTime, nullptr);
        }
    }
}

void PageView::ScrollToItem_Sub(int index, float time, Callback onFinish) {
    ScrollViewItem* main = mainItem();
    if (main == nullptr) {
        return;
    }
    // The main page itself can be the target, which is how a short drag settles back.
    ScrollViewItem* target = main->dataIndex() == index ? main : nullptr;
    if (target == nullptr && backupItem() != nullptr && backupItem()->dataIndex() == index) {
        target = backupItem();
    }
    if (target == nullptr) {
        // A distant page is placed right beside the current one: going from 2 to 9 loads entry 9
        // into the backup and scrolls over a single page, not seven.
        PrepareBackupItem(index);
        target = backupItem();
    }
    DoAutoScrollToItem(target, time, std::move(onFinish));
}

void PageView::ScrollToItem_Sub_Immediately(int index) {
    if (mainItem() != nullptr && mainItem()->dataIndex() == index) {
        DoMoveToItem(mainItem());
        return;
    }
    if (backupItem() != nullptr && backupItem()->dataIndex() == index) {
        DoMoveToItem(backupItem());
        return;
    }
    const IScrollViewItemDataHandler& entry = *GetDataByIndex(index);
    // The main item takes over the entry directly, without a tween, so neither scroll event is
    // raised on this path.
    VerifyMainItem(entry);
    ReleaseBackupItem();
    RefreshItem(mainItem(), entry);
    Layout();
}

void PageView::DoAutoScrollToItem(ScrollViewItem* item, float time, Callback onFinish) {
    if (item == nullptr) {
        return;
    }
    // Ends any leftover movement first, so that it does not compete with the tween for the content
    // position.
    StopMovement();
    Engine::Vector2 target = TargetOf(item);
    OnBeginScrollToItem.Invoke(item);
    // The 0.3 s of kMoveTime passes unchanged, while 1 s would be cut to 0.5.
    DoContentScroll(target, std::clamp(time, 0.2f, 0.5f),
                    [self = Engine::Ref<PageView>(this), page = Engine::Ref<ScrollViewItem>(item),
                     onFinish = std::move(onFinish)] {
                        if (self) {
                            self->FinishScrollToItem(page.Get());
                        }
                        // Called after the slots and layout are settled, and even when the view
                        // itself is gone.
                        if (onFinish) {
                            onFinish();
                        }
                    });
}

void PageView::FinishScrollToItem(ScrollViewItem* target) {
    if (target != nullptr && target == backupItem()) {
        ReadyRecycleItem(mainItem());
        SetMainItem(target);
        // Cleared without recycling, because the item lives on as the main page.
        m_backupItem = nullptr;
    } else {
        ReleaseBackupItem();
    }
    ScrollViewItem* main = mainItem();
    if (main == nullptr) {
        return;
    }
    // The former neighbour has been handed back for recycling, so the link to it must go before
    // the page is laid out alone.
    CutItem(main);
    Layout();
    OnFinishScrollToItem.Invoke(main);
}

}  // namespace KavoFramWork
