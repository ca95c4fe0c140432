#include "framework/core/startup/AudioListenerManager.h"

#include "engine/audio/AudioListener.h"

namespace KavoFramWork {

void AudioListenerManager::OnInit() {
    if (GetSceneObject()->GetComponent<Engine::AudioListener>() == nullptr) {
        GetSceneObject()->AddComponent<Engine::AudioListener>();
    }
}

}  // namespace KavoFramWork
