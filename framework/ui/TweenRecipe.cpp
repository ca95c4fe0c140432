#include "framework/ui/TweenRecipe.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

void TweenRecipe::Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

Engine::Vector2 TweenRecipe::CanvasSize() {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->GetCanvasActiveSize() : CanvasMetrics::GetScreenSize();
}

void TweenRecipe::InsertFade(Engine::Sequence& sequence, float at, Engine::Graphic* mask, float to,
                             float duration, Engine::Ease ease) {
    if (mask == nullptr) {
        return;
    }
    Engine::Tween& fade = Engine::UITweens::Fade(mask, to, duration);
    if (ease != Engine::Ease::Unset) {
        fade.SetEase(ease);
    }
    sequence.Insert(at, fade);
}

Engine::Tween& TweenRecipe::AnchorFlight(Engine::RectTransform* rect, Engine::Vector2 target,
                                         float duration) {
    const Engine::Vector2 start = rect->GetAnchoredPosition();
    const float dx = target.x - start.x;
    if (std::abs(dx) < 1.0f) {
        return Engine::UITweens::AnchorPos(rect, target, duration);
    }
    const float k = (target.y - start.y) / (dx * dx);
    Engine::Ref<Engine::RectTransform> ref(rect);
    Engine::Tween& flight = Engine::Tweens::Virtual(0.0f, dx, duration, [ref, start, k](float v) {
        if (ref) {
            ref->SetAnchoredPosition({start.x + v, start.y + k * v * v});
        }
    });
    flight.SetTarget(rect);
    return flight;
}

void TweenRecipe::InsertLanding(Engine::Sequence& sequence, float at, Engine::SceneObject* object,
                                Engine::Vector3 scale, float duration) {
    sequence.Insert(at, Engine::Tweens::Scale(object->GetTransform(), scale * 0.8f, duration));
    if (auto* image = object->GetComponent<Engine::Image>()) {
        sequence.Insert(at, Engine::UITweens::Fade(image, 0.6f, duration));
    }
}

}  // namespace KavoFramWork
