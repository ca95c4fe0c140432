/*
 * Binds a pooled list row to its data entry and keeps the heights of the two in step. OnGet
 * prepares the rectangle, SetData then attaches the entry, and OnRelease detaches it before the
 * row goes back to the pool. A size change of the rectangle comes in through CallRectSizeChange,
 * which updates the entry and asks the list to lay out again.
 */
#include "framework/ui/VerticalScrollRectItem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "framework/ui/VerticalScrollRect.h"

namespace KavoFramWork {

float VerticalScrollRectItem::Height() const {
    return height * GetTransform()->GetLocalScale().y;
}

void VerticalScrollRectItem::SetHeight(float value) {
    height = value;
    if (m_rect) {
        m_rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, value);
    }
}

void VerticalScrollRectItem::CacheRect() {
    m_rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (m_rect) {
        // Added once, since OnGet calls CacheRect only while m_rect is empty. The lambda holds a
        // Ref and tests it, so a callback that comes after the row is gone does nothing.
        m_rect->AddSizeChanged([self = Engine::Ref<VerticalScrollRectItem>(this)](Engine::RectTransform&) {
            if (self) {
                self->CallRectSizeChange();
            }
        });
    }
}

void VerticalScrollRectItem::OnGet() {
    if (!m_rect) {
        CacheRect();
    } else if (layoutControl) {
        CallRectSizeChange();
    }
    if (!m_init) {
        m_init = true;
        OnInit();
    }
    ObjectPoolItem::OnGet();
}

void VerticalScrollRectItem::OnRelease() {
    // The entry must forget this row while m_data still reaches it, or it would go on naming a row
    // that is back in the pool.
    if (m_data) {
        m_data->Item = nullptr;
    }
    m_data.reset();
    ObjectPoolItem::OnRelease();
}

void VerticalScrollRectItem::SetData(VerticalScrollRect* list,
                                     const std::shared_ptr<VerticalScrollRectItemData>& entry, RefreshMode) {
    m_parent = list;
    m_data = entry;
    if (!entry) {
        return;
    }
    if (layoutControl && std::fabs(entry->Length - Height()) > 1.0f) {
        entry->Length = height;
        if (list != nullptr) {
            list->RecalcData();
        }
    }
    if (m_rect) {
        m_rect->SetAnchoredPosition({m_rect->GetAnchoredPosition().x, entry->AnchorPositionY});
    }
    OnRefresh(entry->Index, entry->data);
}

void VerticalScrollRectItem::CallRefresh() {
    if (m_data) {
        OnRefresh(m_data->Index, m_data->data);
    }
}

void VerticalScrollRectItem::CallRectSizeChange() {
    if (!layoutControl || !m_rect) {
        return;
    }
    // Read before Length is overwritten below, as OnRectTransChange gets both heights. A rectangle
    // 120 high with a vertical scale of 0.5 gives a new Length of 60.
    float previous = m_data ? m_data->Length : 0.0f;
    height = m_rect->GetRect().height;
    VerticalScrollRect* list = m_parent.Get();
    if (list != nullptr && m_data) {
        OnRectTransChange(m_data->Index, previous, Height());
        m_data->Length = Height();
        list->RecalcData();
    }
}

}  // namespace KavoFramWork
