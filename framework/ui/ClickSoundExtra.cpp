/*
 * Answers each pointer click by asking the SoundManager for soundName, and stays silent when there
 * is no manager.
 */
#include "framework/ui/ClickSoundExtra.h"

#include "framework/ui/SoundManager.h"

namespace KavoFramWork {

void ClickSoundExtra::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound2D(soundName, 1.0f);
    }
}

}  // namespace KavoFramWork
