#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace PelkoParade::UI {

// A pull gesture of a list: watched or not, how far past the edge the content must be when the
// finger lifts, where the content rests while waiting, the handler (true: the refresh started and
// the list should wait) and the tip shown while waiting.
struct PullRefreshSetting {
    bool enable = false;
    float height = 0.0f;
    float elasticHeight = 0.0f;
    std::function<bool()> triggerHandler;
    Engine::Ref<Engine::SceneObject> tip;
};

// The tail trigger of a list: a release within height of the end calls the handler; an accepted
// trigger starts a cool-down of interval seconds (none for 0 or less).
struct LimitRefreshSetting {
    bool enable = false;
    float height = 0.0f;
    float interval = 0.0f;
    std::function<bool()> triggerHandler;
};

}  // namespace PelkoParade::UI
