/*
 * Switches a loading overlay on and off and times how long it has been up, so that a hide can
 * choose between vanishing at once and fading out. Each show or hide first stops the running fade
 * and restarts from full alpha.
 */
#include "screens/flow/PicLoadingComp.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweens.h"

namespace PelkoParade::UI {

namespace {

void Call(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

void PicLoadingComp::Awake() {
    Group();
}

// Fetched on first use, so a show or hide does not depend on Awake having run.
Engine::CanvasGroup* PicLoadingComp::Group() {
    if (!canvasGroup) {
        canvasGroup = GetSceneObject()->GetOrAddComponent<Engine::CanvasGroup>();
    }
    return canvasGroup.Get();
}

void PicLoadingComp::Update() {
    showTime = canRecod ? showTime + Engine::Time::DeltaTime() : 0.0f;
}

void PicLoadingComp::ResetFade() {
    tween.Kill();
    Group()->SetAlpha(1.0f);
}

void PicLoadingComp::ShowLoading(bool ani, std::function<void()> onfinish) {
    canRecod = true;
    showTime = 0.0f;
    // Stops a hide fade still under way, whose completion would switch the object off after this
    // show.
    ResetFade();
    Engine::SceneObject* object = GetSceneObject();
    if (object->GetActiveSelf()) {
        Call(onfinish);
        return;
    }
    object->SetActive(true);
    if (!ani) {
        Call(onfinish);
        return;
    }
    Engine::Tween& fade = Engine::UITweens::Fade(Group(), 1.0f, kShowFadeSeconds);
    fade.SetTarget(object).OnComplete([onfinish] { Call(onfinish); });
    tween = fade;
}

void PicLoadingComp::HideLoading(bool ani, std::function<void()> onfinish) {
    // Read before the reset below, as the choice to fade needs it: 0.05 s is under the 0.1 s limit
    // and hides at once, 0.4 s fades.
    const float shownFor = showTime;
    canRecod = false;
    showTime = 0.0f;
    ResetFade();
    Engine::SceneObject* object = GetSceneObject();
    if (!object->GetActiveSelf()) {
        Call(onfinish);
        return;
    }
    if (!ani || shownFor < kMinShowSecondsToFade) {
        object->SetActive(false);
        Call(onfinish);
        return;
    }
    // The object may be gone when the fade ends; the Ref is checked then, and onfinish runs either
    // way.
    Engine::Ref<Engine::SceneObject> target(object);
    Engine::Tween& fade = Engine::UITweens::Fade(Group(), 0.0f, kHideFadeSeconds);
    fade.SetEase(Engine::Ease::OutSine).SetTarget(object).OnComplete([target, onfinish] {
        if (target) {
            target->SetActive(false);
        }
        Call(onfinish);
    });
    tween = fade;
}

}  // namespace PelkoParade::UI
