#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// A window that shows prop counters of its own: the reward windows fly gains into them.
class IPropShowWindow {
public:
    virtual ~IPropShowWindow() = default;
    // The gem counter's rect, or null when the window shows none.
    virtual Engine::RectTransform* GetGemRect() const = 0;
    // The hint counter's rect, or null when the window shows none.
    virtual Engine::RectTransform* GetHintRect() const = 0;
};

// Declared beside the prop windows; it names a masking window.
class IMaskPropShowWindow {
public:
    virtual ~IMaskPropShowWindow() = default;
    virtual std::string TellMeYourName() const = 0;
};

}  // namespace KavoFramWork
