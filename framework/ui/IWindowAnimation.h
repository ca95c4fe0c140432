#pragma once

#include <functional>

#include "framework/ui/UIWindowContextData.h"

namespace KavoFramWork {

// A window that plays its own entry and exit; it calls onComplete once its animation has ended.
class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void EnterAnimation(const UIWindowContextPtr& showData, std::function<void()> onComplete) = 0;
    virtual void ExitAnimation(const UIWindowContextPtr& hideData, std::function<void()> onComplete) = 0;
};

}  // namespace KavoFramWork
