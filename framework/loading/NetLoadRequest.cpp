/*
 * Carries one download through its attempts for the callers that share it. An attempt runs
 * OnStart, then OnTick per frame, then OnFinish, which stores the results, calls the finish
 * callbacks and raises the success or failure event; PrepareRetry resets the state for another
 * round. Callers join through AddCallbackListener and leave through Abort, while a time-out ends
 * the attempt through the forced abort, whatever the count. Both ways set m_IsAbort, which stops
 * OnTick and decides which event is raised.
 */
#include "framework/loading/NetLoadRequest.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "framework/loading/NetLoadCallbackDefine.h"
#include "framework/loading/NetUrlDefine.h"

namespace KavoFramWork {

namespace {

// Runs one caller's callback; a failing one is logged and the others still run.
template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("NetLoadRequest: a ") + what + " callback failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(std::string("NetLoadRequest: a ") + what + " callback failed");
    }
}

}  // namespace

NetLoadRequest::NetLoadRequest(std::optional<NetUrl> url, LoadPriority priority, NetLoadType loadType,
                               bool canRetry, bool canAbort, NetLoadTimeoutInfo timeoutInfo)
    : m_Url(std::move(url)),
      m_Priority(priority),
      m_LoadType(loadType),
      m_TimeoutInfo(timeoutInfo),
      m_CanAbort(canAbort),
      m_CanRetry(canRetry) {}

void NetLoadRequest::Abort() {
    // With two callers sharing, the first call takes the count from 2 to 1 and the download goes
    // on; the second takes it to 0 and sets the mark. The web request is left alone here, unlike
    // in the forced abort.
    --m_ReferenceCount;
    if (m_ReferenceCount <= 0) {
        m_ReferenceCount = 0;
        m_IsAbort = true;
    }
}

void NetLoadRequest::Restore() {
    m_IsAbort = false;
    if (m_ReferenceCount <= 0) {
        m_ReferenceCount = 1;
    }
}

void NetLoadRequest::ForceAbortOnLoading() {
    _ForceAbortOnLoading(true);
}

void NetLoadRequest::_ForceAbortOnLoading(bool /*isManualAbort*/) {
    m_ReferenceCount = 0;
    m_IsAbort = true;
    if (m_Request) {
        m_Request->Abort();
        m_Request.reset();
    }
}

void NetLoadRequest::AddCallbackListener(const FinishCallbackDelegate& onFinish,
                                         const ProgressCallback& onProgress, int callbackID) {
    if (!onFinish && !onProgress) {
        return;
    }
    // The callback id is part of the comparison, so the same two callbacks under ids 1 and 2 are
    // listed, and called, twice.
    bool listed = std::any_of(m_CallbackList.begin(), m_CallbackList.end(), [&](const CallbackInfo& info) {
        return info.finishCallback == onFinish && info.progressCallback == onProgress &&
               info.callbackID == callbackID;
    });
    if (!listed) {
        m_CallbackList.push_back(CallbackInfo{onFinish, onProgress, callbackID});
    }
}

bool NetLoadRequest::IsEncrypt() const {
    if (!m_ResponseHeaders) {
        return false;
    }
    auto found = m_ResponseHeaders->find("is-encryption");
    return found != m_ResponseHeaders->end() && found->second == "true";
}

void NetLoadRequest::OnStart() {
    m_StartTime = Engine::Time::GetTime();
    m_LastReceiveTime = m_StartTime;
    m_RealStartTime = Engine::Time::RealtimeSinceStartup();
    m_LastProgress = 0.0f;
}

void NetLoadRequest::OnTick(float progress, const NetLoadTimeoutInfo& timeout) {
    if (m_IsAbort || m_IsDone) {
        return;
    }
    float previous = m_LastProgress;
    m_LastProgress = progress;
    float now = Engine::Time::GetTime();
    // Only a rise in progress counts as newly arrived data; an equal or lower value leaves
    // m_LastReceiveTime as it is, so the idle limit keeps running.
    bool report = progress > previous;
    if (report) {
        m_LastReceiveTime = now;
    }
    if (!timeout.IsNone()) {
        // A limit fires when it is exceeded, not when it is reached. With limits 10 and 5, a start
        // at 100 s and the last rise at 104 s, the idle limit fires once the time passes 109 s,
        // before the start limit would at 110 s. The return skips this tick's progress callbacks.
        bool fromStart = timeout.timeout_FromStartTime >= 1 &&
                         now - m_StartTime > static_cast<float>(timeout.timeout_FromStartTime);
        bool idle = timeout.timeout_FromLastReceiveTime >= 1 &&
                    now - m_LastReceiveTime > static_cast<float>(timeout.timeout_FromLastReceiveTime);
        if (fromStart || idle) {
            TimeOut();
            return;
        }
    }
    if (report) {
        OnProgress(progress, false);
    }
}

void NetLoadRequest::TimeOut() {
    m_IsTimeout = true;
    ForceAbortOnLoading();
}

void NetLoadRequest::OnProgress(float progress, bool ignoreIfSame) {
    if (ignoreIfSame && Engine::Mathf::Approximately(progress, m_LastProgress)) {
        return;
    }
    // Going by index with a copied delegate keeps the loop valid if a callback adds a listener and
    // the list reallocates.
    for (std::size_t i = 0; i < m_CallbackList.size(); ++i) {
        ProgressCallback callback = m_CallbackList[i].progressCallback;
        if (callback) {
            Guarded("progress", [&] { callback(progress); });
        }
    }
}

void NetLoadRequest::OnFinish(Results results, const std::string& errorText) {
    m_EndTime = Engine::Time::GetTime();
    m_RealEndTime = Engine::Time::RealtimeSinceStartup();
    m_Bytes = std::move(results.bytes);
    m_Texture = results.texture;
    m_Str = std::move(results.text);
    m_Audio = results.audio;
    m_Assetbundle = results.bundle;
    m_Error = errorText;
    m_IsDone = true;
    m_FaileReason = ReasonOf(errorText);
    // A success reports 1 only if the last tick had not already reached about 1, so listeners
    // don't get it twice.
    if (errorText.empty()) {
        OnProgress(1.0f, true);
    }
    // shared_from_this needs the request to be held by a shared_ptr and throws otherwise. self
    // keeps it alive through the callbacks; the copied list means that listeners added by a finish
    // callback are not called for this finish.
    std::shared_ptr<NetLoadRequest> self = shared_from_this();
    std::vector<CallbackInfo> callbacks = m_CallbackList;
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        if (callbacks[i].finishCallback) {
            Guarded("finish",
                    [&] { callbacks[i].finishCallback(self, static_cast<int>(i), callbacks[i].callbackID); });
        }
    }
    RaiseEvent();
}

void NetLoadRequest::RaiseEvent() {
    // Abort is tested first: a time-out sets m_IsAbort too, and passing m_IsTimeout along lets
    // _OnFailed report Timeout over Abort.
    if (m_IsAbort) {
        _OnFailed(m_IsTimeout, true);
    } else if (!m_Bytes.empty()) {
        _OnSuccess(m_RealEndTime - m_RealStartTime);
    } else {
        _OnFailed(false, false);
    }
}

void NetLoadRequest::_OnSuccess(float realLoadTime) {
    if (!NetLoadCallbackDefine::onNetLoadSuccess.HasSubscribers()) {
        return;
    }
    NetLoadSuccessArgs args;
    args.loadTime = realLoadTime;
    args.loadByteCount = static_cast<int>(m_Bytes.size());
    if (m_Url) {
        args.url = m_Url->GetCurrentUrl();
        args.cdnIndex = m_Url->GetCurrentCDNIndex();
        args.isUseCDN = m_Url->isUseCDN();
    }
    NetLoadCallbackDefine::onNetLoadSuccess.Invoke(args);
}

void NetLoadRequest::_OnFailed(bool isTimeout, bool isAbort) {
    if (!NetLoadCallbackDefine::onNetLoadFailed.HasSubscribers()) {
        return;
    }
    NetLoadFailedArgs args;
    if (m_Url) {
        args.url = m_Url->GetCurrentUrl();
        args.cdnIndex = m_Url->GetCurrentCDNIndex();
        args.isUseCDN = m_Url->isUseCDN();
    }
    args.type = isTimeout ? NetLoadFailedArgs::FailedType::Timeout
                : isAbort ? NetLoadFailedArgs::FailedType::Abort
                          : NetLoadFailedArgs::FailedType::LoadFailed;
    NetLoadCallbackDefine::onNetLoadFailed.Invoke(args);
}

void NetLoadRequest::PrepareRetry() {
    // m_CallbackList stays, so the listeners of the failed attempt hear of the next one too. The
    // retry count raised below is what NetLoader::RetryRequest tests against its limit.
    m_ReferenceCount = 1;
    m_IsAbort = false;
    m_IsTimeout = false;
    m_IsDone = false;
    m_Error.clear();
    m_Bytes.clear();
    m_StartTime = m_RealStartTime = m_EndTime = m_RealEndTime = m_LastReceiveTime = 0.0f;
    m_LastProgress = 0.0f;
    ++m_RetryCount;
    if (m_Url) {
        m_Url->ChangeCDN();
    }
    if (m_ResponseHeaders) {
        m_ResponseHeaders->clear();
    }
}

// Matches the whole text, so a known text with anything added gives UnknowError.
LoadFailedReason NetLoadRequest::ReasonOf(const std::string& errorText) {
    if (errorText.empty()) {
        return LoadFailedReason::Noerror;
    }
    if (errorText == NetUrlDefine::AbortStrByEditor || errorText == NetUrlDefine::AbortStr) {
        return LoadFailedReason::Abort;
    }
    if (errorText == NetUrlDefine::a404Before) {
        return LoadFailedReason::A404Before;
    }
    if (errorText == NetUrlDefine::RequestTimeOutStr) {
        return LoadFailedReason::Timeout;
    }
    if (errorText == NetUrlDefine::NetError) {
        return LoadFailedReason::NoNet;
    }
    return LoadFailedReason::UnknowError;
}

}  // namespace KavoFramWork
