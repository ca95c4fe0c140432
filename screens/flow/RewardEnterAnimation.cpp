/*
 * Fades a popup's parts in with one sequence of overlapping tweens placed at fixed times.
 */
#include "screens/flow/RewardEnterAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace PelkoParade::UI {

void RewardEnterAnimation::Prepare(Engine::CanvasGroup* total, Engine::Graphic* title,
                                   Engine::CanvasGroup* main, Engine::CanvasGroup* buttons) {
    for (Engine::CanvasGroup* group : {total, main, buttons}) {
        if (group) {
            group->SetAlpha(0.0f);
        }
    }
    if (title) {
        title->SetAlpha(0.0f);
    }
}

void RewardEnterAnimation::Play(Engine::CanvasGroup* total, Engine::Graphic* title, Engine::CanvasGroup* main,
                                Engine::CanvasGroup* buttons, std::function<void()> onComplete) {
    // Play hides the parts itself, so it works without an earlier Prepare; calling Prepare before
    // the show keeps them from appearing early.
    Prepare(total, title, main, buttons);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    if (total) {
        sequence.Insert(0.0f, Engine::UITweens::Fade(total, 1.0f, 0.5f));
    }
    if (title) {
        sequence.Insert(0.25f, Engine::UITweens::Fade(title, 1.0f, 0.5f));
    }
    if (main) {
        sequence.Insert(0.5f, Engine::UITweens::Fade(main, 1.0f, 0.25f));
    }
    if (buttons) {
        sequence.Insert(0.75f, Engine::UITweens::Fade(buttons, 1.0f, 0.5f));
    }
    // The empty callback holds the sequence open until 1.25 s. Without it, a popup lacking buttons
    // would complete at 0.5 + 0.25 = 0.75 s.
    sequence.InsertCallback(kDuration, [] {});
    sequence.OnComplete(std::move(onComplete));
}

}  // namespace PelkoParade::UI
