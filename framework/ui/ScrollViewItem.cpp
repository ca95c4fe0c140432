/*
 * Drives one list item through its life: creation, binding to an entry, redraw, clearing and
 * release, each wrapping overridable hooks in a fixed order. Binding builds the object's name from
 * the name that the base initialisation hook stores, so Init has to run before RefreshData. The
 * geometry methods share a lazily looked-up rectangle and do nothing, or return an empty box, when
 * there is none.
 */
#include "framework/ui/ScrollViewItem.h"

#include "engine/core/SceneObject.h"

namespace KavoFramWork {

Engine::RectTransform* ScrollViewItem::rectTransform() {
    // Only a successful lookup is kept; after a failed cast the next call tries again.
    if (!m_rectTransform) {
        m_rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    }
    return m_rectTransform.Get();
}

const std::string& ScrollViewItem::objName() const {
    return GetSceneObject()->GetName();
}

void ScrollViewItem::SetObjName(std::string name) {
    GetSceneObject()->SetName(std::move(name));
}

void ScrollViewItem::Create(const std::string& originName) {
    m_originName = originName;
    if (Engine::RectTransform* rect = rectTransform()) {
        // The size is read before the anchors change, because a stretched rectangle's size depends
        // on them. With both anchors at one point, the size delta equals the size.
        Engine::Vector2 size = rect->GetRect().Size();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta(size);
    }
    m_isDirty = true;
    OnCreate();
}

void ScrollViewItem::Init() {
    if (m_isInit) {
        return;
    }
    OnInit();
    m_isInit = true;
}

void ScrollViewItem::Refresh() {
    OnBeforeRefresh();
    OnRefresh();
    OnAfterRefresh();
}

void ScrollViewItem::RefreshData(int index, const std::any& data) {
    // This hook still sees the previous index and data through the accessors; the later two see
    // the new ones.
    OnBeforeRefreshData(index, data);
    m_index = index;
    m_data = data;
    SetObjName(m_name + std::to_string(index));
    OnRefreshData(index, data);
    OnAfterRefreshData(index, data);
}

void ScrollViewItem::OnBeforeRefreshData(int, const std::any&) {}

void ScrollViewItem::OnRefreshData(int, const std::any&) {}

void ScrollViewItem::OnAfterRefreshData(int, const std::any&) {
    m_isDirty = false;
}

void ScrollViewItem::ClearData() {
    // The hook runs while the old data is still readable. The index and the object name stay as
    // they were.
    OnClearData();
    m_data.reset();
}

void ScrollViewItem::Release() {
    OnRelease();
    Engine::SceneObject* object = GetSceneObject();
    object->SetParent(nullptr, false);
    Engine::Object::Destroy(object);
}

bool ScrollViewItem::IsMatch(const std::any&) const {
    return false;
}

void ScrollViewItem::SetSize(float width, float height) {
    SetWidth(width);
    SetHeight(height);
}

void ScrollViewItem::SetWidth(float width) {
    if (Engine::RectTransform* rect = rectTransform()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    }
}

void ScrollViewItem::SetHeight(float height) {
    if (Engine::RectTransform* rect = rectTransform()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, height);
    }
}

void ScrollViewItem::SetAnchoredPositionByPivotPos(Engine::Vector2 position, Engine::Vector2 reference) {
    if (Engine::RectTransform* rect = rectTransform()) {
        Engine::Vector2 size = rect->GetRect().Size();
        Engine::Vector2 pivot = rect->GetPivot();
        // With size 100 x 40, pivot (0.5, 0.5), reference (0, 1) and position (10, -20), the pivot
        // lands at (60, -40).
        rect->SetAnchoredPosition(
            {position.x + size.x * (pivot.x - reference.x), position.y + size.y * (pivot.y - reference.y)});
    }
}

Engine::Bounds ScrollViewItem::GetBounds() {
    Engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return {};
    }
    Engine::Vector2 size = rect->GetRect().Size();
    Engine::Vector2 position = rect->GetAnchoredPosition();
    Engine::Vector2 pivot = rect->GetPivot();
    // The centre is the pivot point moved by the pivot's distance from the middle; scale and
    // rotation are not considered.
    return {{position.x + size.x * (0.5f - pivot.x), position.y + size.y * (0.5f - pivot.y), 0},
            {size.x, size.y, 0}};
}

Engine::Bounds ScrollViewItem::GetViewportBounds() {
    Engine::Bounds bounds = GetBounds();
    Engine::SceneObject* parent = GetSceneObject()->GetParent();
    auto* content =
        parent != nullptr ? dynamic_cast<Engine::RectTransform*>(parent->GetTransform()) : nullptr;
    // Without a parent rectangle the box stays unshifted. With the content at y = 100, an item
    // centred at y = -40 is reported at 60.
    if (content != nullptr) {
        Engine::Vector2 offset = content->GetAnchoredPosition();
        bounds.center = bounds.center + Engine::Vector3{offset.x, offset.y, 0};
    }
    return bounds;
}

}  // namespace KavoFramWork
