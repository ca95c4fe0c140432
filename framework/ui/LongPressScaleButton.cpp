/*
 * Times a press: pointer down starts the count, release or leaving stops it, and Update calls the
 * handler once the summed frame times reach the interval.
 */
#include "framework/ui/LongPressScaleButton.h"

#include "engine/time/Time.h"

namespace KavoFramWork {

void LongPressScaleButton::StartCheck() {
    isStart = true;
    timer = 0.0f;
}

void LongPressScaleButton::OnPointerDown(Engine::PointerEventData& eventData) {
    ScaleButton::OnPointerDown(eventData);
    if (IsInteractable() && enable_longPress) {
        StartCheck();
    }
}

void LongPressScaleButton::OnPointerUp(Engine::PointerEventData& eventData) {
    ScaleButton::OnPointerUp(eventData);
    if (IsInteractable()) {
        StopCheck();
    }
}

void LongPressScaleButton::OnPointerExit(Engine::PointerEventData& eventData) {
    ScaleButton::OnPointerExit(eventData);
    if (IsInteractable()) {
        StopCheck();
    }
}

void LongPressScaleButton::Update() {
    if (!isStart) {
        return;
    }
    timer += Engine::Time::DeltaTime();
    if (timer >= interval) {
        // Cleared before the handler runs, so one hold fires once and the handler may itself call
        // StartCheck to time again.
        isStart = false;
        if (onTriggerLongPressHandler) {
            onTriggerLongPressHandler();
        }
    }
}

}  // namespace KavoFramWork
