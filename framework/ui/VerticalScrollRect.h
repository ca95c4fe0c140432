#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/PairVerticalScrollRect.h"
#include "framework/ui/VerticalScrollRectItem.h"
#include "framework/ui/VerticalScrollRectTotalData.h"

namespace KavoFramWork {

// A vertical-only list whose rows each have their own height (and may size themselves). It keeps
// one entry per row with its top and height, shows only the window of rows that intersect the
// viewport, and takes the row objects from the shared object pool by template, giving them back
// when they scroll out. Row templates are registered by name.
class VerticalScrollRect : public MyScrollRect {
public:
    using RefreshMode = VerticalScrollRectItem::RefreshMode;
    using EntryPtr = std::shared_ptr<VerticalScrollRectItemData>;

    // Called after every RecalcData.
    std::function<void()> OnRecalcItemCall;
    // Running total of the appended row heights.
    float ContentHeight = 0.0f;
    // Height of the visible area: the viewport's at Init unless set.
    float ViewPortHeight = 0.0f;

    // Registers a row template by name.
    void AddPair(std::string name, VerticalScrollRectItem* item) {
        m_pairList.push_back({std::move(name), item});
    }
    void SetPairItem(std::size_t slot, VerticalScrollRectItem* item) {
        if (slot < m_pairList.size()) {
            m_pairList[slot].item = item;
        }
    }
    const std::vector<PairVerticalScrollRect>& pairList() const { return m_pairList; }
    // The rows shown, in the order they were added.
    const std::vector<Engine::Ref<VerticalScrollRectItem>>& showItems() const { return m_showItems; }
    const std::shared_ptr<VerticalScrollRectTotalData>& data() const { return m_data; }
    int startIndex() const { return m_startIndex; }
    int endIndex() const { return m_endIndex; }

    // Vertical only, rows at the item scale, refreshes on every scroll; hides the templates.
    void Init(float itemScale);
    // Restores the movement type saved at Init.
    void DefaultMovementType() { SetMovementType(m_movementType); }
    // Appends a row of the template's height times the item scale.
    void AppendItem(const std::string& templateName, std::any data);
    // Appends an entry below the others; with setSize the content grows to hold it.
    void AppendData(const EntryPtr& entry, bool setSize);
    // Replaces the rows by the total's and shows them anew.
    void SetData(const std::shared_ptr<VerticalScrollRectTotalData>& total);
    // Gives later rows of the template a new height; with clearPool its pooled rows are dropped.
    void ChangeItemHeight(const std::string& templateName, float height, bool clearPool);
    // Recomputes the window of rows and shows pooled rows for the entries in it.
    void Refresh(RefreshMode mode);
    // Removes every entry and gives the shown rows back.
    void ClearAll();
    // Removes every entry; the shown rows stay.
    void ClearData();
    // Gives every shown row back to the pool.
    void Clear();
    // Animates the content to the row; ignored out of range or when the content fits.
    void ScrollToIndex(int index, float seconds, std::function<void()> onComplete);
    // Jumps to a row index plus a fraction of its height.
    void ScrollToValueImmediately(float value);
    // Jumps to the end, plus the offset.
    void ScrollToBottomImmediately(float offset);
    // Whether less than the tolerance is left below the viewport.
    bool CheckIsBottom(float tolerance) const;
    void KillAllAnimation() { m_tweener.Kill(); }
    // Lays every entry out again from the heights; ContentHeight stays.
    void RecalcData();
    // The sum of the heights of the rows before the index.
    float CalcItemAnchorPosYByIndex(int index) const;

protected:
    virtual void OnBeforeRefresh(RefreshMode mode) { (void)mode; }
    virtual void OnAfterRefresh(RefreshMode mode) { (void)mode; }

private:
    const PairVerticalScrollRect* FindPair(const std::string& name) const;
    // The entries as a list; empty without a total.
    const std::vector<EntryPtr>& Entries() const;
    float ContentY() const;
    void SetContentY(float y);
    void ReleaseHiddenRows(float c);
    void MoveWindow(float c);
    // Shows rows for the entries of the window that have none; false when a template is missing.
    bool ShowWindow();
    float ClampTarget(float y) const;

    std::vector<PairVerticalScrollRect> m_pairList;
    std::vector<Engine::Ref<VerticalScrollRectItem>> m_showItems;
    int m_startIndex = 0;
    int m_endIndex = 0;
    std::shared_ptr<VerticalScrollRectTotalData> m_data;
    bool haverClearData = false;
    Engine::TweenHandle m_tweener;
    float m_itemScale = 1.0f;
    Engine::MovementType m_movementType = Engine::MovementType::Elastic;
    int m_valueListener = 0;
};

}  // namespace KavoFramWork
