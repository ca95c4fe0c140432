#pragma once

#include <functional>

namespace Game::UI {

// A UI part that animates its show and hide; it calls the completion once its animation ends.
class IUIComponentAnimation {
public:
    virtual ~IUIComponentAnimation() = default;
    virtual void EnterAnimation(std::function<void()> onComplete) = 0;
    virtual void ExitAnimation(std::function<void()> onComplete) = 0;
};

}  // namespace Game::UI
