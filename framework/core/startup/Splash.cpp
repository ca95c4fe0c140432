/*
 * Plays the splash as one tween sequence: Start joins the fade and the growth so that they run
 * together, then appends a hold. When the sequence completes, OnAnimationFinished raises the event
 * for its subscribers. m_Animation keeps the handle so that OnDestroy can kill a sequence still
 * running.
 */
#include "framework/core/startup/Splash.h"

#include <algorithm>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/core/events/GameResponse.h"

namespace KavoFramWork {

void Splash::Start() {
    Engine::SceneObject* object = GetSceneObject();
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(object);
    // The fade is optional: an object without a canvas group still grows, holds and finishes.
    if (auto* group = object->GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        sequence.Join(Engine::UITweens::Fade(group, 1.0f, kFadeSeconds).SetEase(Engine::Ease::OutSine));
    }
    Engine::Transform* transform = object->GetTransform();
    // Read before shrinking, because this authored scale is the tween's target.
    const Engine::Vector3 size = transform->GetLocalScale();
    transform->SetLocalScale(size * kStartScale);
    sequence.Join(Engine::Tweens::Scale(transform, size, kFadeSeconds).SetEase(Engine::Ease::OutBack));
    // With the default 1.5 the hold is 0.9 seconds. A duration below 0.6 gives no hold, so the
    // animation still lasts 0.6.
    sequence.AppendInterval(std::max(0.0f, duration - kFadeSeconds));
    Engine::Ref<Splash> self(this);
    sequence.OnComplete([self] {
        if (self) {
            self->OnAnimationFinished();
        }
    });
    m_Animation = sequence;
}

void Splash::OnDestroy() {
    m_Animation.Kill();
}

void Splash::OnAnimationFinished() {
    if (KestinGame::GameResponse::Common::onSplashFinished.HasSubscribers()) {
        KestinGame::GameResponse::Common::onSplashFinished.Invoke();
    }
}

void RegisterStartupModule() {
    Engine::TemplateRegistry::RegisterComponent<Splash>(
        "Splash",
        [](Splash& splash, const nlohmann::json& settings, Engine::TemplateContext&) {
            return Engine::TemplateFields::Field<float>(settings, "duration",
                                                        [&](float v) { splash.duration = v; });
        },
        [](const Splash& source, Splash& copy, Engine::CloneContext&) { copy.duration = source.duration; });
}

}  // namespace KavoFramWork
