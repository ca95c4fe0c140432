#pragma once

#include <functional>
#include <string>

namespace Engine {
class Component;
}  // namespace Engine

namespace KavoFramWork {

// The click of the sounding buttons: the named one-shot sound at once (none for an empty name),
// then the button's own click after the delay in scaled seconds when it is positive, else now.
class ClickWithSound {
public:
    static void Perform(Engine::Component& button, const std::string& soundName, float delaySeconds,
                        const std::function<void()>& click);
};

}  // namespace KavoFramWork
