#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/effects/AnimationClip.h"
#include "engine/effects/Animator.h"

namespace KestinGame::UI {

// Starts an animator's looping clip at the phase of the game clock each time it is enabled, so
// that copies of one animation that appear at different times move in step.
class AnimatorSyncTool final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> m_animator;
    // The clip; its name is also the animator state's.
    Engine::Ref<Engine::AnimationClip> m_clip;

protected:
    void OnEnable() override;
};

}  // namespace KestinGame::UI
