#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenRef.h"

namespace KavoFramWork {

// A short pop of its object from 1.2 down to its normal scale.
class ScaleEffectTool final : public Engine::Behaviour {
public:
    // Restarts the pop from 1.2, over 0.15 s.
    void PlayScale();
    // Stops a running pop where it is.
    void KillTweener() { tween_scale.Kill(); }

protected:
    void OnDisable() override { KillTweener(); }

private:
    Engine::TweenHandle tween_scale;
};

}  // namespace KavoFramWork
