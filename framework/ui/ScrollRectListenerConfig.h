#pragma once

#include <functional>

namespace KavoFramWork {

// One trigger of a scroll-list listener: on or off, the distance in UI units that fires it, what
// it calls, and (for the tail trigger) the least time in seconds between two firings.
struct ScrollRectListenerConfig {
    bool enable = false;
    float height = 0.0f;
    std::function<void()> triggerHandler;
    float interval = 0.0f;
};

}  // namespace KavoFramWork
