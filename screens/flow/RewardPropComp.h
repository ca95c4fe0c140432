#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/flow/PopBaseComponent.h"

namespace PelkoParade::UI {

// A prop counter of the reward windows with a pool of flying icons ("Fly/Icon" is the template,
// copies are made under "Fly/Pool") and a small bump of its "Shake" part when a unit arrives.
class RewardPropComp final : public PopBaseComponent {
public:
    static constexpr float kBumpHeight = 12.0f;
    static constexpr float kBumpUpSeconds = 0.03f;
    static constexpr float kBumpDownSeconds = 0.02f;

    // The oldest idle icon, or a new copy of the template when none is idle; shown.
    Engine::Image* PopIcon();
    // Hides the icon and queues it as idle; null is ignored.
    void PushIcon(Engine::Image* icon);
    // Bumps the shake part up and back; a running bump first jumps to its end.
    void PlayPropShakeAni();

    std::size_t IdleIconCount() const { return coinIconObjQueue.size(); }

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    Engine::Ref<Engine::Image> propIcon;
    Engine::Ref<Engine::RectTransform> pool;
    Engine::Ref<Engine::RectTransform> sharkRoot;
    std::deque<Engine::Ref<Engine::Image>> coinIconObjQueue;
    Engine::Vector2 orgin_pos{};
    Engine::TweenRef<> tween;
};

}  // namespace PelkoParade::UI
