#pragma once

#include <functional>

#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// A scale button that also calls its handler once when held for the interval; the release may
// still click.
class LongPressScaleButton final : public ScaleButton {
public:
    bool enable_longPress = true;
    float interval = 0.4f;
    std::function<void()> onTriggerLongPressHandler;

    bool IsTiming() const { return isStart; }
    // Starts timing a press without input; StopCheck stops it.
    void StartCheck();
    void StopCheck() { isStart = false; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    bool isStart = false;
    float timer = 0.0f;
};

}  // namespace KavoFramWork
