#pragma once

#include <functional>
#include <memory>

#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "framework/loading/NetResult.h"
#include "framework/loading/RequestAction.h"
#include "framework/loading/RequestInfo.h"

namespace KavoFramWork {

// A form request on the engine's web requests with a retry rule of its own: a failed attempt is
// sent again while retries remain, a timed-out one with its time-out one second longer. An
// aborted request is never sent again. Main thread only.
class HttpClientWrapper {
public:
    using FinishAction = std::function<void(const std::shared_ptr<NetResult>&)>;
    using AbortHandle = std::function<void(RequestAction)>;

    // Sends the request; onFinish gets the result once. A missing request or an empty URI is
    // answered with onFinish(null) and an empty handle, and nothing is sent.
    static AbortHandle Request(const std::shared_ptr<RequestInfo>& requestInfo, FinishAction onFinish);

private:
    struct Call {
        std::shared_ptr<RequestInfo> info;
        FinishAction onFinish;
        std::shared_ptr<NetResult> result = std::make_shared<NetResult>();
        int retry = 0;
        std::shared_ptr<Engine::WebRequest> request;
        bool finished = false;
        bool aborted = false;
    };

    static std::shared_ptr<Engine::WebRequest> _CreateRequest(const RequestInfo& info);
    static Engine::Routine Run(std::shared_ptr<Call> call);
    // Raises by one second the time-out that ended an attempt after the elapsed seconds.
    static void RaiseTimeout(RequestInfo& info, double elapsedSeconds);
};

}  // namespace KavoFramWork
