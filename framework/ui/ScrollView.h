#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollViewItemDataHandler.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/ScrollViewItem.h"
#include "framework/ui/ScrollViewItemPool.h"

namespace KavoFramWork {

// The recycling list: an ordered list of data entries of which only those touching the viewport
// are shown, each by an item made from the item template its entry names. Items that leave the
// viewport are taken out of the chain of shown items, stay under the content until the end of the
// frame and are then parked in the pool, from which the next entry of the same template takes
// them; the view never destroys an item. It scrolls along one axis.
//
// Coordinates: the content is anchored and pivoted at its top-left corner, and so is every item;
// an entry's layout position is its top-left corner, x to the right and y upward, so entries below
// the content's top have negative y. The viewport box is the viewport's rectangle in the
// coordinates of the content's parent, taken once at Init.
//
// Use: set up the content, viewport, template and item pool holders, then Init once, AddData for
// each entry (or InsertData) and Refresh; later Clear or ClearData, new entries and Refresh again.
class ScrollView : public MyScrollRect {
public:
    using Callback = std::function<void()>;
    enum class Direction { Left, Up, Right, Down };

    // Raised at the end of an accepted drag with the last and the current pointer position.
    std::function<void(Engine::Vector2, Engine::Vector2, Engine::PointerEventData&)> OnTouchScrollEnd;
    // Raised after a wheel turn scrolled the list, with the turn.
    std::function<void(Engine::PointerEventData&)> OnWheelScrolled;
    // Raised in the late update while the scroll velocity is not zero (isDrag, previous, current).
    std::function<void(bool, Engine::Vector2, Engine::Vector2)> OnScrolling;
    // Raised in every late update with the previous and the current content position.
    std::function<void(Engine::Vector2, Engine::Vector2)> OnValueChanged;
    // Raised when a small scroll created items at an edge.
    std::function<void(Direction)> OnReuseItem;

    // Set-up: the holder of the item templates and the holder of idle items (both hidden at
    // Init). Templates added here come first; without any, Init takes the template holder's
    // children.
    Engine::RectTransform* templatePool() const { return m_templatePool.Get(); }
    void SetTemplatePool(Engine::RectTransform* holder) { m_templatePool = holder; }
    Engine::RectTransform* itemPool() const { return m_itemPool.holder(); }
    void SetItemPool(Engine::RectTransform* holder) { m_itemPool.SetHolder(holder); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& templateList() const {
        return m_itemPool.templates();
    }
    void AddTemplate(Engine::SceneObject* itemTemplate) { m_itemPool.AddTemplate(itemTemplate); }
    const Engine::RectOffset& padding() const { return m_padding; }
    void SetPadding(const Engine::RectOffset& padding) { m_padding = padding; }
    int paddingLeft() const { return m_padding.left; }
    int paddingRight() const { return m_padding.right; }
    int paddingTop() const { return m_padding.top; }
    int paddingBottom() const { return m_padding.bottom; }
    Engine::Vector2 space() const { return m_space; }
    void SetSpace(Engine::Vector2 space) { m_space = space; }
    float spaceX() const { return m_space.x; }
    float spaceY() const { return m_space.y; }

    // Once: hides the holders, stores the viewport box and sets the content up. A view with both
    // axes enabled is not supported and stays as it is.
    void Init();
    bool isInit() const { return m_isInit; }
    bool isDrag() const { return m_isDrag; }
    bool IsTweening() const { return static_cast<bool>(m_seq); }
    virtual int DataCount() const { return static_cast<int>(m_dataList.size()); }
    ScrollViewItem* FirstItem() const { return m_firstItem.Get(); }
    ScrollViewItem* LastItem() const { return m_lastItem.Get(); }
    // Items alive: shown, waiting for the end of the frame and idle.
    std::size_t ItemCount() const { return m_itemPool.CreatedCount(); }

    // Appends an entry (null is ignored) without relayout.
    void AddData(ScrollViewDataPtr entry);
    // Inserts at 0..count and refreshes; other indexes and null entries change nothing.
    void InsertData(int index, ScrollViewDataPtr entry);
    // Removes the entry at the index (when in range) and refreshes.
    void DeleteData(int index);
    // The entry at the index; null out of range.
    virtual IScrollViewItemDataHandler* GetDataByIndex(int index) const;
    // Empties the entry list only; the shown items stay.
    void ClearData() { m_dataList.clear(); }
    // Hands every item to the end-of-frame recycling, then empties the entry list.
    void Clear();
    // The same, recycling at once.
    virtual void ClearImmediately();
    // Takes every shown item out of the chain; recycles them now when asked.
    virtual void RecycleAllItem(bool immediately);
    // Lays the entries out, then shows those touching the viewport.
    virtual void Refresh();
    // Redraws the shown items (their Refresh) without relayout.
    virtual void RefreshItem();
    virtual void ForeachItem(const std::function<void(ScrollViewItem&)>& handler);
    // The first shown item whose IsMatch is true, else null.
    virtual ScrollViewItem* FindItem(const std::any& para);
    ScrollViewItem* FindItem(const std::any& para,
                             const std::function<bool(const std::any&, ScrollViewItem&)>& match);
    // The index of the first entry the match accepts; -1 for none or an empty para.
    int FindItemDataIndex(
        const std::any& para,
        const std::function<bool(const std::any&, IScrollViewItemDataHandler&)>& match) const;
    // The data index of the first shown item; 0 without one.
    int GetFirstItemIndex() const;
    // The top-left corner of the first shown item; the padded corner without one.
    Engine::Vector2 GetFirstItemLeftTopPos() const;
    void ResetContentAnchoredPosition() { SetContentAnchoredPosition({0, 0}); }
    // Clamped: through the scroll rect and within the content's range; else written directly.
    virtual void SetContentPosition(Engine::Vector2 position, bool clamp);
    // The position kept within the content's range along the view's axis.
    Engine::Vector2 GetClampContentPosition(Engine::Vector2 position) const;

    // Scrolls to an entry in 0.5 s.
    virtual void ScrollToItem(int index, Callback onFinish);
    // Scrolls to a laid-out entry (its centre to the viewport's, within the content's range);
    // ignored for an index out of range or while a scroll runs.
    virtual void ScrollToItem(int index, float time, Callback onFinish);
    // Scrolls along the view's axis to the position; ignored while a scroll runs.
    virtual void ScrollToPos(Engine::Vector2 position, float time, Callback onFinish);
    // Jumps to an entry; ignored for an index out of range or while a scroll runs.
    virtual void ScrollToItemImmediately(int index);
    // Ends a running scroll, completing it first when asked (its on-finish then runs).
    virtual void StopScroll(bool complete);

    // Anchors and pivot of the content to its top-left corner at (0, 0), size kept.
    virtual void InitContent();
    // Sizes the content, never below the viewport.
    void SetContentWidth(float width);
    virtual void SetContentHeight(float height);
    // Sizes the content from the last entry.
    virtual void UpdateContentSize();
    void Layout();
    // Raises OnTouchScrollEnd.
    virtual void TouchScrollEnd(Engine::Vector2 previous, Engine::Vector2 current,
                                Engine::PointerEventData& eventData);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    // The engine's wheel step while player touches are allowed, then OnWheelScrolled.
    void OnScroll(Engine::PointerEventData& eventData) override;

protected:
    // The scroll rect's step, then OnLateUpdate, then the end-of-frame recycling.
    void LateUpdate() override;
    // Follows the content's movement: a full refresh after a jump of a viewport or more, else the
    // edge handlers; then the value and scrolling handlers.
    virtual void OnLateUpdate();
    virtual void OnBeforeLayout() {}
    virtual void OnLayout() {}
    virtual void OnAfterLayout() {}
    // The content moved up (vertical) or left (horizontal): recycle at the start, add at the end.
    virtual void OnScrollUp(bool near);
    virtual void OnScrollLeft(bool near);
    // The content moved down or right: recycle at the end, add at the start.
    virtual void OnScrollDown(bool near);
    virtual void OnScrollRight(bool near);
    void OnCalculateItemPos();
    virtual void OnCalculateItemPosByHorizontal();
    virtual void OnCalculateItemPosByVertical();
    virtual void OnRefresh();
    virtual void OnInsertData(int index, ScrollViewDataPtr entry);
    virtual void OnDeleteData(int index);
    virtual void CheckFirstItemIsNeedRecycle();
    virtual void CheckLastItemIsNeedRecycle();
    // Each returns whether it created an item.
    virtual bool CheckFirstItemIsNeedUpdate();
    virtual bool CheckLastItemIsNeedUpdate();

    // An item for the template: from this frame's waiting items, the pool, or a new copy; null
    // (logged) for an unknown template.
    ScrollViewItem* GetItemByName(const std::string& name) { return m_itemPool.Take(name); }
    // Status Using, under the content at the sibling index (last when negative), Activate.
    void ActivateItem(ScrollViewItem* item, int sibling);
    // Out of the chain, waiting for the end-of-frame recycling.
    void ReadyRecycleItem(ScrollViewItem* item);
    // Parks every waiting item in the pool.
    void CheckWaitRecycleItem() { m_itemPool.RecycleWaiting(); }
    // Joins the item's neighbours and clears its links.
    static void CutItem(ScrollViewItem* item);
    // Sizes the item when the entry declares a size, then binds the entry.
    void RefreshItem(ScrollViewItem* item, const IScrollViewItemDataHandler& entry);
    // Links the item at the end, respectively the start, of the chain.
    void AppendLastItem(ScrollViewItem* item);
    void InsertFirstItem(ScrollViewItem* item);
    // Takes, activates as the last or first child, binds and links an item for the entry; null
    // when its template is unknown.
    ScrollViewItem* ShowEntryLast(const IScrollViewItemDataHandler& entry);
    ScrollViewItem* ShowEntryFirst(const IScrollViewItemDataHandler& entry);
    // The declared size, else its template's, else (0, 0).
    Engine::Vector2 GetSize(const IScrollViewItemDataHandler* entry) const;
    Engine::Vector2 GetSize(int index) const { return GetSize(GetDataByIndex(index)); }
    // Whether the entry's box (top-left corner and bottom-right corner) touches the rectangle.
    static bool IsRectCrossRect(const Engine::Rect& rect, Engine::Vector2 topLeft,
                                Engine::Vector2 bottomRight);
    // Places the item one spacing after its previous item, respectively before its next one.
    void SetItemAnchoredPositionByPreItem(ScrollViewItem* item);
    void SetItemAnchoredPositionByNextItem(ScrollViewItem* item);
    // Animates the content to the target, linear; on-finish after the running mark is cleared.
    void DoContentScroll(Engine::Vector2 target, float time, Callback onFinish);
    Engine::Vector2 CalculateContentTargetPosByItem(const IScrollViewItemDataHandler& entry) const;
    // The viewport box as a rectangle.
    Engine::Rect ViewportRect() const;
    Engine::Vector2 ViewportSize() const;
    Engine::Vector2 ContentPosition() const;
    Engine::Vector2 ContentSize() const;
    // Runs the tween as the scroll in a sequence of its own; on-finish after the running mark is
    // cleared.
    void RunScrollTween(Engine::Tween& tween, Callback onFinish);
    // Recycles shown items from the start, respectively the end, of the chain while they lie
    // wholly outside the viewport, at most limit per call (logging the text, when given, at the
    // limit).
    void RecycleFromStart(int limit, const char* errorAtLimit);
    void RecycleFromEnd(int limit, const char* errorAtLimit);
    // The entry's declared size; zero when it declares none.
    static Engine::Vector2 DeclaredSize(const IScrollViewItemDataHandler& entry) {
        return entry.IsSizeValid() ? entry.size() : Engine::Vector2{};
    }

    std::vector<ScrollViewDataPtr> m_dataList;
    Engine::Bounds m_viewportBounds;
    Engine::Vector2 m_contentPreAnchoredPosition;

private:
    // The edge steps of a small scroll: towards the end recycles at the start and adds at the end,
    // towards the start the other way round; OnReuseItem when items were added.
    void ScrollTowardsEnd(bool near, Direction direction);
    void ScrollTowardsStart(bool near, Direction direction);
    void PlaceByPreset(ScrollViewItem* item, const IScrollViewItemDataHandler& entry, bool afterPrevious);

    Engine::Ref<Engine::RectTransform> m_templatePool;
    ScrollViewItemPool m_itemPool;
    Engine::RectOffset m_padding;
    Engine::Vector2 m_space;
    bool m_isDrag = false;
    Engine::TweenRef<Engine::Sequence> m_seq;
    Engine::Vector2 m_preTouchPos;
    bool m_isInit = false;
    Engine::Ref<ScrollViewItem> m_firstItem;
    Engine::Ref<ScrollViewItem> m_lastItem;
};

}  // namespace KavoFramWork
