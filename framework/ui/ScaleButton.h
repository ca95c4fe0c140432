#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Button.h"

namespace KavoFramWork {

// The standard button: it shrinks while pressed and springs back on release (its followers with
// it), plays its click sound and can hold its click back by a delay.
class ScaleButton : public Engine::Button {
public:
    float m_clickTweenDownTime = 0.1f;
    float m_clickTweenUpTime = 0.05f;
    // The pressed scale as a factor of the resting scale.
    float m_clickScale = 0.9f;
    // The object that scales; the button's own when empty.
    Engine::Ref<Engine::Transform> tran_scale;
    std::string m_soundName = "UI_Click_Button";
    // Seconds of game time between the click and the click listeners.
    float m_delayDoAction = 0.0f;

    std::vector<Engine::Ref<ScaleButton>>& FollowList() { return _followList; }
    const std::vector<Engine::Ref<ScaleButton>>& FollowList() const { return _followList; }
    bool IsTouch() const { return m_isTouch; }
    Engine::Vector3 GetOriginScale() const { return m_originScale; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // The click sound, then the click (delayed or at once); the sound plays even when the button
    // is not interactable.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // A press and release without input.
    void PlayClickAnimation();
    void PlayPointDownAnimation();
    void PlayPointUpAnimation();
    void KillPointerDownTweener() { m_pointerDownTweener.Kill(); }
    void KillPointerUpTweener() { m_pointerUpTweener.Kill(); }

protected:
    void Awake() override;
    // The click handling that subclasses may call from their own.
    void HandleClick();

private:
    Engine::Transform* ScaleTarget();

    Engine::Vector3 m_originScale = Engine::Vector3::One();
    std::vector<Engine::Ref<ScaleButton>> _followList;
    bool m_isTouch = false;
    Engine::TweenHandle m_pointerDownTweener;
    Engine::TweenHandle m_pointerUpTweener;
};

}  // namespace KavoFramWork
