#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace KavoFramWork {

// The scroll rect every list builds on. On top of the engine's scroll rect: a switch that turns
// all touch handling off, a filter that ignores a drag starting along the other axis, a minimum
// drag distance before scrolling starts, forwarding of the drag events to the enclosing scroll
// rects of this kind, and the game times of each drag's begin and end.
class MyScrollRect : public Engine::ScrollRect {
public:
    using DragCallback = std::function<void(Engine::PointerEventData&)>;

    // Raised at the begin (when not held back), during and at the end of a drag handled here.
    DragCallback onDragBegin;
    DragCallback onDraging;
    DragCallback onDragEnd;
    // The minimum distance in screen units from the press before scrolling starts.
    bool OpenMinDisLimit = false;
    float MinDisLimit = 50.0f;
    // The begin of the current drag was held back by the distance limit.
    bool MaskOnBeginDrag = false;
    // Forward the drag events to the enclosing scroll rects found at the begin of a drag.
    bool OpenAutoSendScrollEvent = false;
    bool OpenXIgnore = true;

    // The current drag is ignored by this scroll rect (it started along the other axis).
    bool Ignore() const { return m_ignore; }
    bool AllowPlayerTouch() const { return m_allowPlayerTouch; }
    void SetAllowPlayerTouch(bool allow) { m_allowPlayerTouch = allow; }
    // Game seconds between the begin and the end of the last drag.
    float totalDragTime() const { return m_dragEndTime - m_dragStartTime; }
    const std::vector<Engine::Ref<MyScrollRect>>& sendList() const { return m_sendList; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

protected:
    // The filter, then the begin of the engine's scroll rect unless held back by the limit.
    void CallOnBeginDrag(Engine::PointerEventData& eventData);
    // Releases a held-back begin once the limit is reached, then the engine's drag.
    void CallOnDrag(Engine::PointerEventData& eventData);
    void CallOnEndDrag(Engine::PointerEventData& eventData);
    // Decides whether this drag is ignored: it starts mostly along the axis this rect lacks.
    void CheckSection(const Engine::PointerEventData& eventData);

private:
    bool IsWithinMinDistance(const Engine::PointerEventData& eventData) const;
    void CollectSendList();
    template <class Handler>
    void Forward(Engine::PointerEventData& eventData, Handler handler);

    std::vector<Engine::Ref<MyScrollRect>> m_sendList;
    bool m_ignore = false;
    bool m_allowPlayerTouch = true;
    float m_dragStartTime = 0.0f;
    float m_dragEndTime = 0.0f;
};

}  // namespace KavoFramWork
