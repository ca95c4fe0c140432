/*
 * Runs the show and hide of a UI part as before-hook, change of activation, after-hook, with an
 * animation in between when the part also implements IUIComponentAnimation. The bool overloads
 * pass on to the callback overloads when animated and otherwise leave the animation out.
 */
#include "framework/ui/BaseUIComponent.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "framework/ui/IUIComponentAnimation.h"

namespace Game::UI {

Engine::RectTransform* BaseUIComponent::rectTransform() {
    // The flag, not the pointer, marks the lookup as done, so a failed cast is remembered as null
    // and not tried again.
    if (!m_rectTransformAsked) {
        m_rectTransformAsked = true;
        m_rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    }
    return m_rectTransform.Get();
}

void BaseUIComponent::Init() {
    if (!m_isInit) {
        OnInit();
        m_isInit = true;
    }
}

void BaseUIComponent::SetActive(bool active, bool isAnimate) {
    if (active) {
        Show(isAnimate);
    } else {
        Hide(isAnimate);
    }
}

bool BaseUIComponent::isShown() const {
    return GetSceneObject()->GetActiveSelf();
}

void BaseUIComponent::Show(bool isAnimate) {
    if (isAnimate) {
        Show(std::function<void()>());
        return;
    }
    OnBeforeShow();
    GetSceneObject()->SetActive(true);
    OnAfterShow();
}

void BaseUIComponent::Show(std::function<void()> onFinish) {
    OnBeforeShow();
    GetSceneObject()->SetActive(true);
    // The object is already active here, so an enter animation starts on an active part; without
    // the interface the after-step follows within this call.
    auto* animation = dynamic_cast<IUIComponentAnimation*>(this);
    if (animation == nullptr) {
        OnAfterShow();
        if (onFinish) {
            onFinish();
        }
        return;
    }
    animation->EnterAnimation([self = Engine::Ref<BaseUIComponent>(this), onFinish = std::move(onFinish)] {
        if (!self) {
            return;  // destroyed while it animated
        }
        self->OnAfterShow();
        if (onFinish) {
            onFinish();
        }
    });
}

void BaseUIComponent::Hide(bool isAnimate) {
    if (isAnimate) {
        Hide(std::function<void()>());
        return;
    }
    OnBeforeHide();
    GetSceneObject()->SetActive(false);
    OnAfterHide();
}

void BaseUIComponent::Hide(std::function<void()> onFinish) {
    OnBeforeHide();
    // One closure serves both paths, so with an animation the deactivation waits for its end. A
    // part destroyed by then gets neither the after-hook nor onFinish.
    auto finish = [self = Engine::Ref<BaseUIComponent>(this), onFinish = std::move(onFinish)] {
        if (!self) {
            return;
        }
        self->GetSceneObject()->SetActive(false);
        self->OnAfterHide();
        if (onFinish) {
            onFinish();
        }
    };
    if (auto* animation = dynamic_cast<IUIComponentAnimation*>(this)) {
        animation->ExitAnimation(std::move(finish));
    } else {
        finish();
    }
}

void BaseUIComponent::Release() {
    OnRelease();
}

void BaseUIComponent::OnRelease() {
    Engine::Object::Destroy(GetSceneObject());
}

}  // namespace Game::UI
