#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ScrollRectListenerConfig.h"

namespace KavoFramWork {

// Beside a scroll list: when a drag on it ends, fires the pull-at-top trigger (the list was pulled
// down past its top), else the overscroll-at-bottom trigger, else the near-the-end trigger.
class ScrollRectListener final : public Engine::Behaviour, public Engine::IEndDragHandler {
public:
    ScrollRectListenerConfig ScrollOnBottomConfig;
    ScrollRectListenerConfig ScrollOnTopConfig;
    ScrollRectListenerConfig ScrollTailConfig;

    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // Each check calls its trigger and answers true when it fires.
    bool CheckTop();
    bool CheckBottom();
    bool CheckTail();

protected:
    void Awake() override;

private:
    // The content's y, its height and the viewport's height; false without a content.
    bool Measure(float& position, float& contentHeight, float& viewportHeight) const;
    static bool Fire(const ScrollRectListenerConfig& config);

    bool haveInit = false;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float rect_scrollDownCoodTime = 0.0f;
};

}  // namespace KavoFramWork
