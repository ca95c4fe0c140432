#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game::UI {

// Base of the reusable parts inside windows: a one-time init, a show and a hide that run hooks
// around the activation of the part's object (through the enter or exit animation of a part that
// implements IUIComponentAnimation), a lock held from a before-step until its after-step, and a
// release. The owning window calls these. A subclass that overrides one Hide overload brings the
// other in with a using-declaration.
class BaseUIComponent : public Engine::Behaviour {
public:
    // The part's transform as a rectangle transform (cached); null for a plain transform.
    Engine::RectTransform* rectTransform();
    // Runs OnInit the first time; later calls do nothing.
    void Init();
    // Show (isAnimate) when active, else Hide (isAnimate).
    void SetActive(bool active, bool isAnimate);
    // Animated: Show without completion; else the show hooks around the activation, at once.
    void Show(bool isAnimate);
    // The show hooks around the activation and the enter animation, then onFinish (when given).
    void Show(std::function<void()> onFinish);
    // Runs OnRelease.
    void Release();

    // Whether the part's object is active itself.
    virtual bool isShown() const;
    // Whether a show or hide is under way.
    virtual bool isLock() const { return m_isLock; }
    // Animated: Hide without completion; else the hide hooks around the deactivation, at once.
    virtual void Hide(bool isAnimate);
    // The hide hooks and the exit animation around the deactivation, then onFinish (when given).
    virtual void Hide(std::function<void()> onFinish);

protected:
    virtual void SetIsLock(bool locked) { m_isLock = locked; }
    virtual void OnInit() {}
    // Sets the lock.
    virtual void OnBeforeShow() { SetIsLock(true); }
    // Clears the lock.
    virtual void OnAfterShow() { SetIsLock(false); }
    // Sets the lock.
    virtual void OnBeforeHide() { SetIsLock(true); }
    // Clears the lock.
    virtual void OnAfterHide() { SetIsLock(false); }
    // Destroys the part's object.
    virtual void OnRelease();

private:
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    bool m_rectTransformAsked = false;
    bool m_isInit = false;
    bool m_isLock = false;
};

}  // namespace Game::UI
