#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace KavoFramWork {

// A plain button with the click sound and an optional click delay, without any scaling.
class SoundButton final : public Engine::Button {
public:
    std::string soundName = "UI_Click_Button";
    // Seconds of game time between the click and the click listeners.
    float delayDoAction = 0.0f;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace KavoFramWork
