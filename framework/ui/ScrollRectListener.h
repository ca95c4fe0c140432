#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/ScrollRectListenerConfig.h"

namespace KavoFramWork {

// Beside a scroll list (a MyScrollRect on the same object): when a drag on it ends, fires the
// pull-at-top trigger (the list was pulled down past its top), else the overscroll-at-bottom
// trigger, else the near-the-end trigger.
class ScrollRectListener final : public Engine::Behaviour {
public:
    ScrollRectListenerConfig ScrollOnBottomConfig;
    ScrollRectListenerConfig ScrollOnTopConfig;
    ScrollRectListenerConfig ScrollTailConfig;

    // Each check calls its trigger and answers true when it fires.
    bool CheckTop();
    bool CheckBottom();
    bool CheckTail();

protected:
    void Awake() override;

private:
    void OnDragEnd(const Engine::PointerEventData& eventData);
    // The content's y, its height and the viewport's height; false without a content.
    bool Measure(float& position, float& contentHeight, float& viewportHeight) const;
    static bool Fire(const ScrollRectListenerConfig& config);

    bool haveInit = false;
    Engine::Ref<MyScrollRect> scrollRect;
    float rect_scrollDownCoodTime = 0.0f;
};

}  // namespace KavoFramWork
