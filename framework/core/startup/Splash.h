#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenRef.h"

namespace KavoFramWork {

// The splash animation of the start scene's cover: the object's canvas group fades in as it
// grows to its size, holds, and at the end of the animation the splash-finished event is raised.
class Splash final : public Engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kStartScale = 0.85f;

    // The whole animation, fade and hold, in seconds of game time.
    float duration = 1.5f;

    // The end of the animation: raises the splash-finished event when it has subscribers.
    void OnAnimationFinished();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::TweenHandle m_Animation;
};

// Registers the template component "Splash" ({"duration": seconds}).
void RegisterStartupModule();

}  // namespace KavoFramWork
