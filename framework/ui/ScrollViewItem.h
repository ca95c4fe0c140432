#pragma once

#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ItemStatus.h"

namespace KavoFramWork {

// Base of every list item: a component on a copy of an item template. The list views create
// items by template name, move them between their pool and their content, link the shown ones
// into a chain and call the operations below, which run the overridable hooks in a fixed order.
// Positions are in the coordinates of the view's content, whose origin is its top-left corner.
class ScrollViewItem : public Engine::Behaviour {
public:
    // The item's own rectangle (looked up once).
    Engine::RectTransform* rectTransform();
    ScrollViewItem* preItem() const { return m_preItem.Get(); }
    void SetPreItem(ScrollViewItem* item) { m_preItem = item; }
    ScrollViewItem* nextItem() const { return m_nextItem.Get(); }
    void SetNextItem(ScrollViewItem* item) { m_nextItem = item; }
    ItemStatus status() const { return m_status; }
    void SetStatus(ItemStatus status) { m_status = status; }
    bool isStandby() const { return m_status == ItemStatus::Standby; }
    bool isWaitRecycle() const { return m_status == ItemStatus::WaitRecycle; }
    bool isUsing() const { return m_status == ItemStatus::Using; }
    // The current page of a page view.
    bool isMain() const { return m_isMain; }
    void SetIsMain(bool isMain) { m_isMain = isMain; }
    int dataIndex() const { return m_index; }
    void SetDataIndex(int index) { m_index = index; }
    // The template the item was made from: the key of its pooling.
    const std::string& originName() const { return m_originName; }
    // The base of the object's display name.
    const std::string& itemName() const { return m_name; }
    const std::string& objName() const;
    void SetObjName(std::string name);
    const std::any& myData() const { return m_data; }
    bool isDirty() const { return m_isDirty; }
    void MarkDirty() { m_isDirty = true; }

    // Remembers the template name, anchors the item at the content's top-left corner keeping its
    // size, marks it dirty, then OnCreate.
    void Create(const std::string& originName);
    // The first time only: OnInit (the base names the item after its template).
    void Init();
    // Redraws from the bound data: OnBeforeRefresh, OnRefresh, OnAfterRefresh.
    void Refresh();
    // Binds an entry: OnBeforeRefreshData, store, rename the object to the item name followed by
    // the index, OnRefreshData, OnAfterRefreshData (the base clears the dirty mark).
    void RefreshData(int index, const std::any& data);
    // The view puts the item into use.
    void Activate() { OnActivate(); }
    // The view parks the item in its pool.
    void Recycle() { OnRecycle(); }
    // OnClearData, then drops the bound data.
    void ClearData();
    // OnRelease, then detaches and destroys the item's object. The views never call it.
    void Release();
    // Whether the item shows the thing the parameter names; false in the base.
    virtual bool IsMatch(const std::any& para) const;

    // Sizes along each axis, anchors kept.
    void SetSize(Engine::Vector2 size) { SetSize(size.x, size.y); }
    void SetSize(float width, float height);
    void SetWidth(float width);
    void SetHeight(float height);
    // Places the item so that the point at the fraction reference of its rectangle lies at the
    // position.
    void SetAnchoredPositionByPivotPos(Engine::Vector2 position, Engine::Vector2 reference);
    void SetAnchoredPositionByLeftBottomPos(Engine::Vector2 position) { Place(position, {0, 0}); }
    void SetAnchoredPositionByLeftMiddlePos(Engine::Vector2 position) { Place(position, {0, 0.5f}); }
    void SetAnchoredPositionByLeftTopPos(Engine::Vector2 position) { Place(position, {0, 1}); }
    void SetAnchoredPositionByTopMiddlePos(Engine::Vector2 position) { Place(position, {0.5f, 1}); }
    void SetAnchoredPositionByRightTopPos(Engine::Vector2 position) { Place(position, {1, 1}); }
    void SetAnchoredPositionByRightMiddlePos(Engine::Vector2 position) { Place(position, {1, 0.5f}); }
    void SetAnchoredPositionByRightBottomPos(Engine::Vector2 position) { Place(position, {1, 0}); }
    void SetAnchoredPositionByBottomMiddlePos(Engine::Vector2 position) { Place(position, {0.5f, 0}); }
    void SetAnchoredPositionByCenterPos(Engine::Vector2 position) { Place(position, {0.5f, 0.5f}); }
    // The item's box in content coordinates (zero depth).
    Engine::Bounds GetBounds();
    // The box shifted by the content's position: in the coordinates the view's viewport box uses.
    Engine::Bounds GetViewportBounds();

protected:
    // Names the item after its template.
    virtual void OnInit() { m_name = m_originName; }
    virtual void OnCreate() {}
    virtual void OnBeforeRefresh() {}
    virtual void OnRefresh() {}
    virtual void OnAfterRefresh() {}
    virtual void OnBeforeRefreshData(int index, const std::any& data);
    // Binds the payload.
    virtual void OnRefreshData(int index, const std::any& data);
    // Clears the dirty mark; overrides call the base.
    virtual void OnAfterRefreshData(int index, const std::any& data);
    virtual void OnClearData() {}
    virtual void OnRelease() {}
    virtual void OnActivate() {}
    virtual void OnRecycle() {}

private:
    void Place(Engine::Vector2 position, Engine::Vector2 reference) {
        SetAnchoredPositionByPivotPos(position, reference);
    }

    Engine::Ref<ScrollViewItem> m_preItem;
    Engine::Ref<ScrollViewItem> m_nextItem;
    bool m_isMain = false;
    bool m_isDirty = false;
    ItemStatus m_status = ItemStatus::Standby;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    int m_index = 0;
    std::string m_originName;
    std::string m_name;
    std::any m_data;
    bool m_isInit = false;
};

}  // namespace KavoFramWork
