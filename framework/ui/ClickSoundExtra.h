#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace KavoFramWork {

// Plays a named one-shot sound on every click of its object.
class ClickSoundExtra final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    const std::string& GetSoundName() const { return soundName; }
    void SetSoundName(std::string name) { soundName = std::move(name); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    std::string soundName = "UI_Click_Button";
};

}  // namespace KavoFramWork
