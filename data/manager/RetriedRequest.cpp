/*
 * Sends a request, waits on a Reply that the answer callback finishes, and loops until the code is
 * Success. The flag object at the top of the routine spans the waits as well as the requests.
 */
#include "data/manager/RetriedRequest.h"

#include "engine/log/Log.h"
#include "engine/scene/AsyncOperation.h"

namespace PelkoParade::QD {

namespace {

// Shared with the request's callback, which may outlive the routine.
struct Reply : Engine::AsyncOperation {
    NetLoadResponseType code = NetLoadResponseType::None;
};

// Ties the flag to the life of the routine's frame, so that co_return and destruction of a
// suspended frame both clear it. A null flag is skipped.
struct RunningFlag {
    std::shared_ptr<bool> flag;
    explicit RunningFlag(std::shared_ptr<bool> running) : flag(std::move(running)) { Set(true); }
    ~RunningFlag() { Set(false); }
    void Set(bool value) const {
        if (flag) {
            *flag = value;
        }
    }
};

}  // namespace

Engine::Routine RetriedRequest::Run(std::string name, Send send, std::shared_ptr<bool> running,
                                    float failureRetrySeconds) {
    RunningFlag runningFlag(std::move(running));
    std::shared_ptr<Reply> reply;
    while (true) {
        // Each attempt gets its own Reply, held by its callback too, so a late answer to an
        // earlier attempt cannot change the code being waited for now.
        reply = std::make_shared<Reply>();
        send([reply](NetLoadResponseType code) {
            reply->code = code;
            reply->Finish();
        });
        co_await reply;
        if (reply->code == NetLoadResponseType::Success) {
            co_return;
        }
        if (reply->code == NetLoadResponseType::NoNetwork) {
            Engine::Log::Warning(name + "请求失败，没有网络，5秒后重试");
            co_await Engine::WaitForSeconds{kNoNetworkRetrySeconds};
        } else {
            Engine::Log::Warning(name + "请求失败，30秒后重试, reason = " + ToString(reply->code));
            co_await Engine::WaitForSeconds{failureRetrySeconds};
        }
    }
}

}  // namespace PelkoParade::QD
