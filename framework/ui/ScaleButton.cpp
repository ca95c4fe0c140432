/*
 * Each animation kills both tween handles and then scales from wherever the target is now, so
 * press, release and click can interrupt one another freely. All end values come from the resting
 * scale that Awake stores, so that must be read before the first press. Followers only copy the
 * animation: their touch state and click listeners are left alone.
 */
#include "framework/ui/ScaleButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/ClickWithSound.h"

namespace KavoFramWork {

Engine::Transform* ScaleButton::ScaleTarget() {
    if (!tran_scale) {
        tran_scale = GetTransform();
    }
    return tran_scale.Get();
}

void ScaleButton::Awake() {
    m_originScale = ScaleTarget()->GetLocalScale();
}

void ScaleButton::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    Button::OnPointerDown(eventData);
    m_isTouch = true;
    PlayPointDownAnimation();
    for (const Engine::Ref<ScaleButton>& follower : _followList) {
        if (follower && follower->GetSceneObject()->GetActiveInHierarchy()) {
            follower->PlayPointDownAnimation();
        }
    }
}

void ScaleButton::OnPointerUp(Engine::PointerEventData& eventData) {
    // A release counts only after an accepted press. Interactability is not asked again, so a
    // button disabled while held still springs back.
    if (!m_isTouch) {
        return;
    }
    Button::OnPointerUp(eventData);
    PlayPointUpAnimation();
    m_isTouch = false;
    for (const Engine::Ref<ScaleButton>& follower : _followList) {
        if (follower && follower->GetSceneObject()->GetActiveInHierarchy()) {
            follower->PlayPointUpAnimation();
        }
    }
}

void ScaleButton::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    HandleClick();
}

void ScaleButton::HandleClick() {
    ClickWithSound::Perform(*this, m_soundName, m_delayDoAction, [this] { Press(); });
}

void ScaleButton::PlayPointDownAnimation() {
    KillPointerDownTweener();
    KillPointerUpTweener();
    // Measured from the resting scale, not the current one, so repeated presses don't add up: a
    // resting 1 with factor 0.9 goes to 0.9 each time.
    m_pointerDownTweener =
        Engine::Tweens::Scale(ScaleTarget(), m_originScale * m_clickScale, m_clickTweenDownTime);
}

void ScaleButton::PlayPointUpAnimation() {
    KillPointerDownTweener();
    KillPointerUpTweener();
    m_pointerUpTweener = Engine::Tweens::Scale(ScaleTarget(), m_originScale, m_clickTweenUpTime);
}

void ScaleButton::PlayClickAnimation() {
    KillPointerDownTweener();
    KillPointerUpTweener();
    // The button may be destroyed before the tween completes, so the callback holds a Ref and
    // tests it.
    Engine::Ref<ScaleButton> self(this);
    Engine::Tween& down =
        Engine::Tweens::Scale(ScaleTarget(), m_originScale * m_clickScale, m_clickTweenDownTime);
    down.OnComplete([self] {
        if (self) {
            self->m_pointerUpTweener =
                Engine::Tweens::Scale(self->ScaleTarget(), self->m_originScale, self->m_clickTweenUpTime);
        }
    });
    m_pointerDownTweener = down;
}

}  // namespace KavoFramWork
