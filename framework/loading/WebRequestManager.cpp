/*
 * Runs text GET requests as routines on one scene object that is created on first use and kept
 * across scenes. SendRequest() starts a routine that sends, waits and either answers, gives up or
 * tries again. Each way out of that routine calls the completion action once, with the text and
 * true or with nullopt and false.
 */
#include "framework/loading/WebRequestManager.h"

#include <memory>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

namespace Trell {

namespace {

// Decides what is retried: kinds not listed here, including ones added to the enumeration later,
// fall to the default and count as retryable.
bool IsConnectionOrProtocolError(Engine::WebRequestError error) {
    switch (error) {
        case Engine::WebRequestError::None:
        case Engine::WebRequestError::DecodeFailed:
        case Engine::WebRequestError::Unknown:
            return false;
        default:
            return true;
    }
}

}  // namespace

WebRequestManager* WebRequestManager::Instance() {
    if (WebRequestManager* existing = s_Instance.Get()) {
        return existing;
    }
    if (Engine::Runtime::CurrentOrNull() == nullptr) {
        Engine::Log::Error("WebRequestManager: Instance asked for without a running engine");
        return nullptr;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("WebRequestManager");
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(object);
    s_Instance = object->AddComponent<WebRequestManager>();
    return s_Instance.Get();
}

void WebRequestManager::SendRequest(const std::string& url, int maxRetries, CompleteAction onComplete) {
    if (!onComplete) {
        Engine::Log::Error("WebRequestManager: SendRequest() needs a completion action");
        return;
    }
    StartRoutine(SendWebRequestWithRetry(url, maxRetries, std::move(onComplete)));
}

// The string and action are taken by value so that they live in the routine across its waits,
// after SendRequest() has returned.
Engine::Routine WebRequestManager::SendWebRequestWithRetry(std::string url, int maxRetries,
                                                           CompleteAction onComplete) {
    int attempts = 0;
    std::shared_ptr<Engine::WebRequest> request;
    // maxRetries counts all sends, the first included: 3 allows three requests, while 0 sends
    // nothing and reports failure at once.
    while (attempts < maxRetries) {
        request = Engine::WebRequest::Get(url);
        Engine::WebRequestTimeouts timeouts;
        timeouts.totalSeconds = kTimeoutSeconds;
        request->SetTimeouts(timeouts);
        request->Send();
        co_await request;
        if (request->IsSuccess()) {
            onComplete(request->GetText(), true);
            co_return;
        }
        if (!IsConnectionOrProtocolError(request->GetErrorKind())) {
            Engine::Log::Error("Web request failed with result: DataProcessingError");
            onComplete(std::nullopt, false);
            co_return;
        }
        Engine::Log::Error("Web request failed. Retrying...");
        ++attempts;
        request.reset();
        co_await Engine::WaitForSeconds{kRetryWaitSeconds};
    }
    Engine::Log::Error("Max retries exceeded.");
    onComplete(std::nullopt, false);
}

}  // namespace Trell
