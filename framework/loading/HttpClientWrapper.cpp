#include "framework/loading/HttpClientWrapper.h"

#include <chrono>
#include <utility>

#include "engine/net/WebForm.h"
#include "framework/core/kernel/RoutineController.h"

namespace KavoFramWork {

namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
// An attempt that ended this close to its request time-out ran into that one, else the connect one.
constexpr double kTimeoutSlack = 0.25;

bool IsSuccessCode(long code) {
    return code >= 200 && code < 300;
}

}  // namespace

HttpClientWrapper::AbortHandle HttpClientWrapper::Request(const std::shared_ptr<RequestInfo>& requestInfo,
                                                          FinishAction onFinish) {
    if (!requestInfo || requestInfo->Uri.empty()) {
        if (onFinish) {
            onFinish(nullptr);
        }
        return {};
    }
    auto call = std::make_shared<Call>();
    call->info = requestInfo;
    call->onFinish = std::move(onFinish);
    call->retry = requestInfo->Retry;
    RoutineController::DoRoutine(Run(call));
    return [weak = std::weak_ptr<Call>(call)](RequestAction action) {
        std::shared_ptr<Call> call = weak.lock();
        if (action != RequestAction::Abort || !call || call->finished) {
            return;
        }
        call->aborted = true;
        if (call->request) {
            call->request->Abort();
        }
    };
}

std::shared_ptr<Engine::WebRequest> HttpClientWrapper::_CreateRequest(const RequestInfo& info) {
    std::shared_ptr<Engine::WebRequest> request;
    if (info.NetType == NetType::POST) {
        Engine::WebForm form;
        for (const auto& [key, value] : info.Form) {
            form.AddField(key, value);
        }
        request = Engine::WebRequest::PostForm(info.Uri, form);
    } else {
        request = Engine::WebRequest::Get(info.Uri);
    }
    Engine::WebRequestTimeouts timeouts;
    timeouts.connectSeconds = info.ConnectTimeOut;
    timeouts.totalSeconds = info.TimeOut;
    request->SetTimeouts(timeouts);
    request->SetRequestHeader("Content-Type", kFormContentType);
    return request;
}

void HttpClientWrapper::RaiseTimeout(RequestInfo& info, double elapsedSeconds) {
    bool requestTimeout =
        info.ConnectTimeOut >= info.TimeOut || elapsedSeconds >= info.TimeOut - kTimeoutSlack;
    if (requestTimeout) {
        info.TimeOut += 1;
    } else {
        info.ConnectTimeOut += 1;
    }
}

Engine::Routine HttpClientWrapper::Run(std::shared_ptr<Call> call) {
    while (!call->aborted) {
        call->request = _CreateRequest(*call->info);
        auto started = std::chrono::steady_clock::now();
        call->request->Send();
        co_await call->request;
        std::shared_ptr<Engine::WebRequest> request = std::move(call->request);
        if (request->IsSuccess() && IsSuccessCode(request->GetResponseCode())) {
            call->result->Flag = true;
            call->result->RawData = request->GetBytes();
            call->result->TextData = request->GetText();
            break;
        }
        if (call->aborted || request->GetErrorKind() == Engine::WebRequestError::Aborted ||
            call->retry <= 0) {
            break;
        }
        --call->retry;
        if (request->GetErrorKind() == Engine::WebRequestError::Timeout) {
            std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
            RaiseTimeout(*call->info, elapsed.count());
        }
    }
    call->finished = true;
    if (call->onFinish) {
        call->onFinish(call->result);
    }
}

}  // namespace KavoFramWork
