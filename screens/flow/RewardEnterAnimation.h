#pragma once

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace PelkoParade::UI {

// The fade-in of the reward popups: the whole window over 0.5 s, the title from 0.25 s over
// 0.5 s, the body from 0.5 s over 0.25 s and the buttons from 0.75 s over 0.5 s (1.25 s in all).
// Missing parts are skipped; onComplete runs when the sequence ends.
class RewardEnterAnimation {
public:
    static constexpr float kDuration = 1.25f;

    // Every part transparent, as before the fade-in.
    static void Prepare(Engine::CanvasGroup* total, Engine::Graphic* title, Engine::CanvasGroup* main,
                        Engine::CanvasGroup* buttons);
    static void Play(Engine::CanvasGroup* total, Engine::Graphic* title, Engine::CanvasGroup* main,
                     Engine::CanvasGroup* buttons, std::function<void()> onComplete);
};

}  // namespace PelkoParade::UI
