/*
 * Lays items out in a row, keeps the selection on the item nearest the viewport's centre and pulls
 * that item into place. Init must succeed before SetItems, because the layout uses the content and
 * half viewport size it stores. A released drag or a finished move sets Inertia; Update then waits
 * in CoastCheck for the scroll to slow, switches to Reverse and lets GlideStep close the distance
 * before the state returns to None. Selection follows separately: Update calls UpdateScale when
 * the content's transform has changed, whoever moved it.
 */
#include "framework/ui/SnapScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace KestinGame {

// A failed attempt leaves m_isInited false, so Init can be called again once the content exists.
void SnapScrollView::Init() {
    if (m_isInited) {
        return;
    }
    auto* scroll = GetSceneObject()->GetComponent<Engine::ScrollRect>();
    if (scroll == nullptr || scroll->GetContent() == nullptr) {
        Engine::Log::Error("SnapScrollView: Init() needs a scroll rect with a content on its object");
        return;
    }
    m_scrollRect = scroll;
    m_contentRectTrans = scroll->GetContent();
    if (!scroll->GetHorizontal()) {
        Engine::Log::Error("目前只支持横向从左往右列表");
    }
    // The position arithmetic takes the content's left edge as its origin. Both direction checks
    // log and let the setup go on.
    if (m_contentRectTrans->GetPivot().x > 0) {
        Engine::Log::Error("目前只支持横向从左往右列表");
    }
    m_scrollHalfSize = scroll->GetViewRect().GetRect().Size() * 0.5f;
    m_snapDecelerate = scroll->GetDecelerationRate();
    m_isInited = true;
}

void SnapScrollView::SetItems(const std::vector<ISnapScollViewItem*>& items, int defaultIndex) {
    m_gridList.clear();
    m_gridCenterList.clear();
    for (ISnapScollViewItem* each : items) {
        // Items that are engine objects get a reference that tells when they are destroyed; for
        // others the caller must keep the pointer valid while it is listed.
        auto* object = dynamic_cast<Engine::Object*>(each);
        m_gridList.push_back({each, Engine::Ref<Engine::Object>(object), object != nullptr});
    }
    CaluItemPosAndContentSize();
    SetSelectIndex(defaultIndex);
}

void SnapScrollView::SetCurrentIndex(int index) {
    if (index >= 0 && index < static_cast<int>(m_gridCenterList.size())) {
        SetSelectIndex(index);
    }
}

// Walks x along the row and records each centre at the item's index in m_gridList. A half viewport
// of 300, three items 200 wide and a gap of 20 give an edge of 200, centres at 300, 520 and 740
// and a content width of 1040.
void SnapScrollView::CaluItemPosAndContentSize() {
    if (m_gridList.empty() || !m_contentRectTrans) {
        return;
    }
    float x = 0.0f;
    float height = 0.0f;
    for (std::size_t i = 0; i < m_gridList.size(); ++i) {
        ISnapScollViewItem* item = m_gridList[i].Get();
        // A null or destroyed item keeps its slot with zero size, so the indexes of both lists
        // stay aligned.
        Engine::Vector2 size = item != nullptr ? item->GetItemSize() : Engine::Vector2{};
        float half = size.x * 0.5f;
        float edge = std::max(0.0f, m_scrollHalfSize.x - half);
        if (i == 0) {
            x += edge;
        }
        Engine::Vector2 centre{x + half, 0.0f};
        if (item != nullptr) {
            item->SetItemAnchorPos(centre);
        }
        m_gridCenterList.push_back(centre);
        float gap = i + 1 == m_gridList.size() ? edge : gridSpace;
        height = std::max(height, size.y);
        x += size.x + gap;
    }
    m_contentRectTrans->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, x);
    m_contentRectTrans->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, height);
}

// In the layout example, centring index 1 puts the content at 300 - 520 = -220. An index out of
// range gives the zero position.
Engine::Vector2 SnapScrollView::CaleContenPosWhenItemInCenter(int index) const {
    if (index < 0 || index >= static_cast<int>(m_gridCenterList.size())) {
        return {};
    }
    Engine::Vector2 centre = m_gridCenterList[static_cast<std::size_t>(index)];
    return {m_scrollHalfSize.x - centre.x, centre.y};
}

// The point of the content now under the viewport's centre. With the content at -220, x is 300 +
// 220 = 520, the centre of index 1.
Engine::Vector2 SnapScrollView::GetCurrentContentCenterPos() const {
    Engine::Vector2 content =
        m_contentRectTrans ? m_contentRectTrans->GetAnchoredPosition() : Engine::Vector2{};
    return {m_scrollHalfSize.x - content.x, m_scrollHalfSize.y - content.y};
}

// Raises OnSelectGridChanged even if the index is unchanged. The content moves first, so that
// UpdateScale measures from the new position.
void SnapScrollView::SetSelectIndex(int index) {
    if (m_contentRectTrans) {
        m_contentRectTrans->SetAnchoredPosition(CaleContenPosWhenItemInCenter(index));
    }
    m_curSelectIndex = index;
    if (OnSelectGridChanged) {
        OnSelectGridChanged(index);
    }
    UpdateScale();
}

void SnapScrollView::UpdateScale() {
    float minDistance = std::numeric_limits<float>::max();
    float middle = GetCurrentContentCenterPos().x;
    for (std::size_t i = 0; i < m_gridList.size(); ++i) {
        ISnapScollViewItem* item = m_gridList[i].Get();
        if (item == nullptr) {
            continue;
        }
        float distance = std::fabs(middle - m_gridCenterList[i].x);
        if (distance > m_scrollHalfSize.x + item->GetItemSize().x) {
            continue;  // far away: keeps its last value
        }
        // A distance of 150 with a half viewport of 300 looks the curve up at 0.5; a viewport
        // without width looks it up at 0.
        item->SetItemInterp(
            scaleCurve.Evaluate(m_scrollHalfSize.x > 0 ? distance / m_scrollHalfSize.x : 0.0f));
        // Strictly less, so of two equally near items the lower index wins.
        if (distance < minDistance) {
            minDistance = distance;
            m_tempIndex = static_cast<int>(i);
        }
    }
    // m_tempIndex keeps its value between calls, so a pass with no item in range works with the
    // last nearest one.
    if (m_tempIndex != m_curSelectIndex) {
        m_curSelectIndex = m_tempIndex;
        if (OnSelectGridChanged) {
            OnSelectGridChanged(m_curSelectIndex);
        }
        if (OnScrollEndDrag) {
            OnScrollEndDrag(m_curSelectIndex);
        }
    }
}

int SnapScrollView::NearestIndex() const {
    float middle = GetCurrentContentCenterPos().x;
    int nearest = 0;
    float minDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_gridCenterList.size(); ++i) {
        float distance = std::fabs(middle - m_gridCenterList[i].x);
        if (distance < minDistance) {
            minDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void SnapScrollView::Update() {
    if (!m_isInited || !m_contentRectTrans) {
        return;
    }
    if (m_snapState == SnapState::Reverse) {
        GlideStep();
    } else if (m_snapState == SnapState::Inertia) {
        CoastCheck();
    }
    if (m_contentRectTrans->GetHasChanged()) {
        // Cleared before the call, so a move made by a callback inside UpdateScale is still
        // noticed in a later frame.
        m_contentRectTrans->SetHasChanged(false);
        UpdateScale();
    }
}

void SnapScrollView::CoastCheck() {
    if (!m_scrollRect || std::fabs(m_scrollRect->GetVelocity().x) >= snapReverseSpeed) {
        return;
    }
    m_snapState = SnapState::Reverse;
    // Ends the remaining inertia, which would otherwise keep moving the content against the glide.
    m_scrollRect->StopMovement();
    m_snapTargetPos = CaleContenPosWhenItemInCenter(NearestIndex());
}

// Covers a fixed share of the remaining distance per frame: at a rate of 0.1, 200 units left
// become 180, then 162. Under one unit it jumps to the target, since such shares alone approach it
// without arriving.
void SnapScrollView::GlideStep() {
    Engine::Vector2 position = m_contentRectTrans->GetAnchoredPosition();
    if (std::fabs(position.x - m_snapTargetPos.x) < 1.0f) {
        m_contentRectTrans->SetAnchoredPosition(m_snapTargetPos);
        m_snapState = SnapState::None;
        if (m_scrollRect) {
            m_scrollRect->StopMovement();
        }
        UpdateScale();
        return;
    }
    // The clamp keeps a step from passing the target or moving away from it.
    float step = std::clamp(m_snapDecelerate, 0.0f, 1.0f);
    m_contentRectTrans->SetAnchoredPosition(position + (m_snapTargetPos - position) * step);
}

void SnapScrollView::StartSnap() {
    if (isSnap && !m_gridList.empty()) {
        m_snapState = SnapState::Inertia;
    }
}

void SnapScrollView::StopContentTweens() {
    if (m_contentRectTrans) {
        Engine::Tweens::Kill(m_contentRectTrans.Get());
    }
}

void SnapScrollView::BreakSnap() {
    m_snapState = SnapState::None;
    StopContentTweens();
}

void SnapScrollView::OnBeginDrag(Engine::PointerEventData&) {
    if (OnScrollStartDrag) {
        OnScrollStartDrag();
    }
    BreakSnap();
}

// Nothing to do while dragging: the scroll rect moves the content, and Update reacts to the
// changed transform.
void SnapScrollView::OnDrag(Engine::PointerEventData&) {}

void SnapScrollView::OnEndDrag(Engine::PointerEventData&) {
    StartSnap();
}

void SnapScrollView::SnapMoveTo(int index, bool animate) {
    if (index < 0 || index >= static_cast<int>(m_gridCenterList.size()) || index == m_curSelectIndex ||
        !m_contentRectTrans) {
        return;
    }
    if (OnScrollStartDrag) {
        OnScrollStartDrag();
    }
    // Ends an earlier snap or move, so that two do not drive the content at once.
    BreakSnap();
    if (m_scrollRect) {
        m_scrollRect->StopMovement();
    }
    Engine::Vector2 target = CaleContenPosWhenItemInCenter(index);
    if (!animate) {
        m_contentRectTrans->SetAnchoredPosition(target);
        StartSnap();
        return;
    }
    // The tween may outlast this component, so the callback holds a reference and checks it.
    Engine::UITweens::AnchorPos(m_contentRectTrans.Get(), target, moveTime)
        .OnComplete([self = Engine::Ref<SnapScrollView>(this)] {
            if (self) {
                self->StartSnap();
            }
        });
}

}  // namespace KestinGame
