#pragma once

#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

// Holds the app's one audio listener on its own object, which lives across scene changes.
class AudioListenerManager final : public SceneSingleton<AudioListenerManager> {
protected:
    // Adds the engine's audio listener to its object.
    void OnInit() override;
};

}  // namespace KavoFramWork
