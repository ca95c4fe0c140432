/*
 * Starts the sound first and then runs the click, either inside the call or later through
 * RoutineController.
 */
#include "framework/ui/ClickWithSound.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/ui/SoundManager.h"

namespace KavoFramWork {

void ClickWithSound::Perform(Engine::Component& button, const std::string& soundName, float delaySeconds,
                             const std::function<void()>& click) {
    if (!soundName.empty()) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound2D(soundName, 1.0f);
        }
    }
    if (delaySeconds <= 0.0f) {
        click();
        return;
    }
    // The delayed action owns a copy of click and tests the reference when it fires, so a button
    // gone by then gets no click.
    Engine::Ref<Engine::Component> alive(&button);
    RoutineController::DelayDoAction(delaySeconds, [alive, click] {
        if (alive) {
            click();
        }
    });
}

}  // namespace KavoFramWork
