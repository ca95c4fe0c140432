#pragma once

#include "engine/ui/UIEvent.h"
#include "framework/ui/ScrollView.h"

namespace KavoFramWork {

// A list of pages, one per entry, showing at most two at a time: the main item (the current
// page) and a backup item (the neighbour being dragged into view, or the target of a page
// change). A swipe of at most 0.5 s turns one page; a slower drag settles on whichever page covers
// the viewport's centre. After each change the current page is put at the content's start (first
// page), end (last page) or middle, so the content never holds more than three pages. A page's
// size is its item's own; the view computes no layout positions. The shown-item chain stays empty.
class PageView : public ScrollView {
public:
    // Longest drag that counts as a swipe, and the duration of a page change.
    static constexpr float kGeatureDragTime = 0.5f;
    static constexpr float kMoveTime = 0.3f;

    // Raised when an animated page change starts, with the target item.
    Engine::UIEvent<ScrollViewItem*> OnBeginScrollToItem;
    // Raised when it has finished, with the new main item.
    Engine::UIEvent<ScrollViewItem*> OnFinishScrollToItem;

    ScrollViewItem* mainItem() const { return m_mainItem.Get(); }
    ScrollViewItem* backupItem() const { return m_backupItem.Get(); }

    // Refreshes the pages (no layout positions are computed).
    void Refresh() override;
    void ForeachItem(const std::function<void(ScrollViewItem&)>& handler) override;
    using ScrollView::RefreshItem;
    void RefreshItem() override;
    void RecycleAllItem(bool immediately) override;
    using ScrollView::ScrollToItem;
    // Turns to the page in 0.3 s.
    void ScrollToItem(int index, Callback onFinish) override;
    // Shows the page at once.
    void ScrollToItemImmediately(int index) override;
    // True when an event is given and the last drag lasted at most 0.5 s.
    bool GeatureCheck(const Engine::PointerEventData* eventData) const;

    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    // Keeps the neighbour page ready, then the list's step.
    void OnLateUpdate() override;
    void OnBeforeLayout() override { UpdateContentSize(); }
    // Puts the main page at the content's start, end or middle and shows it.
    void OnLayout() override;
    // Room for up to three pages.
    void UpdateContentSize() override;
    void OnRefresh() override;
    // Not supported: logged, nothing changes.
    void OnInsertData(int index, ScrollViewDataPtr entry) override;
    void OnDeleteData(int index) override;

private:
    void SetMainItem(ScrollViewItem* item);
    void SetBackupItem(ScrollViewItem* item);
    // A main (backup) item of the entry's template, replacing one of another template.
    void VerifyMainItem(const IScrollViewItemDataHandler& entry);
    void VerifyBackupItem(const IScrollViewItemDataHandler& entry);
    void ReleaseBackupItem();
    // Shows the entry at the index as the only page.
    void InitItem(int start);
    // The backup item shows the entry at the index, beside the main page.
    void PrepareBackupItem(int index);
    void CheckItem();
    // Links the two pages in data order (warns for none or the same page).
    static void LinkItem(ScrollViewItem* item1, ScrollViewItem* item2);
    void SetItemAnchoredPositionByLinkItem(ScrollViewItem* item);
    // The content position that shows the page exactly.
    Engine::Vector2 TargetOf(ScrollViewItem* item);
    void DoMoveToItem(ScrollViewItem* item);
    void ScrollToItem_Sub(int index, float time, Callback onFinish);
    void ScrollToItem_Sub_Immediately(int index);
    void DoAutoScrollToItem(ScrollViewItem* item, float time, Callback onFinish);
    void FinishScrollToItem(ScrollViewItem* target);
    void CheckAutoAdjust(Engine::Vector2 delta);
    void HorizontalAutoAdjust(float deltaX);
    void VerticalAutoAdjust(float deltaY);

    Engine::Ref<ScrollViewItem> m_mainItem;
    Engine::Ref<ScrollViewItem> m_backupItem;
};

}  // namespace KavoFramWork
