#pragma once

#include <any>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/objpools/ObjectPoolItem.h"
#include "framework/ui/VerticalScrollRectItemData.h"

namespace KavoFramWork {

class VerticalScrollRect;

// A row of the variable-height list, taken from and given back to the object pool. A row with
// layoutControl set sizes itself: a change of its rectangle's height becomes its entry's height
// and the list lays its rows out again.
class VerticalScrollRectItem : public ObjectPoolItem {
public:
    // Max: every shown row is released and the window shown anew; Min: only rows that left the
    // viewport are released.
    enum class RefreshMode { Max = 0, Min = 1 };

    // The row sizes itself.
    bool layoutControl = false;
    // The row's height before scaling.
    float height = 0.0f;

    // height times the row's vertical scale.
    float Height() const;
    // Stores the height and resizes the rectangle vertically.
    void SetHeight(float value);

    // Caches the rectangle (or, for a self-sizing row already set up, measures it again), runs
    // OnInit the first time, then shows the row.
    void OnGet() override;
    // Unbinds the entry, then hides the row.
    void OnRelease() override;
    // Binds the row to its entry: a self-sizing row whose height differs by more than 1 gives the
    // entry its height (and the list lays out again); then the row moves to the entry's top and
    // OnRefresh runs.
    void SetData(VerticalScrollRect* list, const std::shared_ptr<VerticalScrollRectItemData>& entry,
                 RefreshMode mode);
    // OnRefresh again with the bound entry.
    void CallRefresh();
    // As a change of the rectangle's size.
    void CallRectSizeChange();
    VerticalScrollRectItemData* boundData() const { return m_data.get(); }

protected:
    virtual void OnInit() {}
    virtual void OnRefresh(int index, const std::any& data) {
        (void)index;
        (void)data;
    }
    // Called by the list once the row is shown and bound.
    virtual void OnAfterPopEnd() {}
    virtual void OnRectTransChange(int index, float previousHeight, float newHeight) {
        (void)index;
        (void)previousHeight;
        (void)newHeight;
    }

private:
    friend class VerticalScrollRect;
    void CacheRect();

    Engine::Ref<VerticalScrollRect> m_parent;
    bool m_init = false;
    std::shared_ptr<VerticalScrollRectItemData> m_data;
    Engine::Ref<Engine::RectTransform> m_rect;
};

}  // namespace KavoFramWork
