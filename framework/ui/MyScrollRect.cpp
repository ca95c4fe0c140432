/*
 * Filters drags by touch switch, direction and minimum distance before the engine's ScrollRect
 * sees them, and can pass the same events on to MyScrollRects among its ancestors. Each handler
 * serves this rect first and forwards afterwards. The begin event must come first, as it decides
 * m_ignore and gathers m_sendList, which the later events of the drag rely on.
 */
#include "framework/ui/MyScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

void MyScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!m_allowPlayerTouch) {
        return;
    }
    m_dragStartTime = Engine::Time::GetTime();
    CallOnBeginDrag(eventData);
    if (OpenAutoSendScrollEvent) {
        // Gathered once per drag, so the drag and end events go to the rects found at its start.
        CollectSendList();
        Forward(eventData,
                [](MyScrollRect& rect, Engine::PointerEventData& data) { rect.OnBeginDrag(data); });
    }
}

void MyScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_allowPlayerTouch) {
        return;
    }
    CallOnDrag(eventData);
    if (OpenAutoSendScrollEvent) {
        Forward(eventData, [](MyScrollRect& rect, Engine::PointerEventData& data) { rect.OnDrag(data); });
    }
}

void MyScrollRect::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!m_allowPlayerTouch) {
        return;
    }
    m_dragEndTime = Engine::Time::GetTime();
    CallOnEndDrag(eventData);
    if (OpenAutoSendScrollEvent) {
        Forward(eventData, [](MyScrollRect& rect, Engine::PointerEventData& data) { rect.OnEndDrag(data); });
    }
}

void MyScrollRect::CheckSection(const Engine::PointerEventData& eventData) {
    if (!OpenXIgnore) {
        return;
    }
    float a = std::fabs(eventData.pressPosition.x - eventData.position.x);
    float b = std::fabs(eventData.pressPosition.y - eventData.position.y);
    // A drag mainly across the scroll direction is ignored. On a vertical list, a move of 30 in x
    // and 10 in y is ignored, while 10 in x and 30 in y scrolls.
    m_ignore = (GetVertical() && a > b) || (GetHorizontal() && a < b);
}

// The limit itself counts as passed: with a limit of 20, a move of (12, 16) has distance 20 and is
// no longer within it.
bool MyScrollRect::IsWithinMinDistance(const Engine::PointerEventData& eventData) const {
    return Engine::Vector2::Distance(eventData.pressPosition, eventData.position) < MinDisLimit;
}

void MyScrollRect::CallOnBeginDrag(Engine::PointerEventData& eventData) {
    // A begin held back in an earlier drag that never reached the limit must not be released in
    // this one: that would restart the drag from wherever the pointer then is.
    MaskOnBeginDrag = false;
    CheckSection(eventData);
    if (m_ignore) {
        return;
    }
    if (OpenMinDisLimit && IsWithinMinDistance(eventData)) {
        MaskOnBeginDrag = true;
        return;
    }
    if (onDragBegin) {
        onDragBegin(eventData);
    }
    ScrollRect::OnBeginDrag(eventData);
}

void MyScrollRect::CallOnDrag(Engine::PointerEventData& eventData) {
    if (m_ignore) {
        return;
    }
    // Nothing moves until the pointer leaves the limit. Then the held begin is delivered first,
    // with the current event, and the same event continues as a drag.
    if (OpenMinDisLimit && MaskOnBeginDrag) {
        if (IsWithinMinDistance(eventData)) {
            return;
        }
        MaskOnBeginDrag = false;
        ScrollRect::OnBeginDrag(eventData);
    }
    if (onDraging) {
        onDraging(eventData);
    }
    ScrollRect::OnDrag(eventData);
}

void MyScrollRect::CallOnEndDrag(Engine::PointerEventData& eventData) {
    if (!m_ignore) {
        ScrollRect::OnEndDrag(eventData);
    }
    // Called for ignored drags as well, unlike the begin and drag handlers.
    if (onDragEnd) {
        onDragEnd(eventData);
    }
}

void MyScrollRect::CollectSendList() {
    m_sendList.clear();
    // Walks from the parent up to the root, so the nearest rect comes first; objects without a
    // MyScrollRect are skipped.
    for (Engine::SceneObject* at = GetSceneObject()->GetParent(); at != nullptr; at = at->GetParent()) {
        auto* rect = at->GetComponent<MyScrollRect>();
        bool known =
            std::any_of(m_sendList.begin(), m_sendList.end(),
                        [rect](const Engine::Ref<MyScrollRect>& each) { return each.Get() == rect; });
        if (rect == nullptr || rect == this || known) {
            continue;
        }
        m_sendList.emplace_back(rect);
    }
}

template <class Handler>
void MyScrollRect::Forward(Engine::PointerEventData& eventData, Handler handler) {
    // A handle per rect: a forwarded handler may destroy another rect of the list.
    std::vector<Engine::Ref<MyScrollRect>> targets = m_sendList;
    // The loop uses only locals, so a handler may change m_sendList, and a destroyed target reads
    // as null and is skipped.
    for (const Engine::Ref<MyScrollRect>& target : targets) {
        if (target) {
            handler(*target, eventData);
        }
    }
}

}  // namespace KavoFramWork
