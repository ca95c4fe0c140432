#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/manager/NetLoadResponseType.h"
#include "engine/routine/Routine.h"

namespace PelkoParade::QD {

// A content request sent again until it succeeds: 5 s of game time after a missing network, 30 s
// (or the caller's wait) after any other failure, with a warning naming the request each time.
class RetriedRequest {
public:
    using Answer = std::function<void(NetLoadResponseType)>;
    using Send = std::function<void(Answer)>;

    static constexpr float kNoNetworkRetrySeconds = 5.0f;
    static constexpr float kFailureRetrySeconds = 30.0f;

    // `running` (optional) reads true while the routine runs and false however it ends, also when
    // its host stops it; it is shared so that the routine may outlive its owner.
    static Engine::Routine Run(std::string name, Send send, std::shared_ptr<bool> running = nullptr,
                               float failureRetrySeconds = kFailureRetrySeconds);
};

}  // namespace PelkoParade::QD
