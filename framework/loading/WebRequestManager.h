#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Trell {

// Plain GETs of a text with a fixed retry rule, on a scene object of its own that survives scene
// changes. Main thread only.
class WebRequestManager final : public Engine::Behaviour {
public:
    using CompleteAction = std::function<void(const std::optional<std::string>&, bool)>;
    static constexpr float kTimeoutSeconds = 5.0f;
    static constexpr float kRetryWaitSeconds = 2.0f;

    // The manager, made with its object "WebRequestManager" on first use; null without an engine.
    static WebRequestManager* Instance();
    // GETs the URL at most maxRetries times (2 s of game time apart after a failure) and calls
    // onComplete once: (text, true) on success, (none, false) otherwise. onComplete must be set.
    void SendRequest(const std::string& url, int maxRetries, CompleteAction onComplete);

private:
    static Engine::Routine SendWebRequestWithRetry(std::string url, int maxRetries,
                                                   CompleteAction onComplete);

    static inline Engine::Ref<WebRequestManager> s_Instance;
};

}  // namespace Trell
