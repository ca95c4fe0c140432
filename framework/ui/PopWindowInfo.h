#pragma once

#include <functional>

#include "framework/ui/UIWindowContextData.h"
#include "framework/ui/WindowClass.h"

namespace KavoFramWork {

// One queued window: its class, its priority, an optional check asked when its turn comes, and
// the context of its show.
class PopWindowInfo {
public:
    const WindowClass* winType = nullptr;
    int winPriority = 0;
    std::function<bool()> checkFun;
    UIWindowContextPtr data;
};

}  // namespace KavoFramWork
