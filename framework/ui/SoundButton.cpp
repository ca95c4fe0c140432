/*
 * Passes the click to ClickWithSound, with the button's Press as the action to perform.
 */
#include "framework/ui/SoundButton.h"

#include "framework/ui/ClickWithSound.h"

namespace KavoFramWork {

void SoundButton::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    ClickWithSound::Perform(*this, soundName, delayDoAction, [this] { Press(); });
}

}  // namespace KavoFramWork
