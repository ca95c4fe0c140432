#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebHeaders.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/loading/LoadFailedReason.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/NetLoadTimeoutInfo.h"
#include "framework/loading/NetLoadType.h"
#include "framework/loading/NetUrl.h"

namespace KavoFramWork {

// One download as the download engine runs it and every caller sees it: what to fetch, its
// state, results, error text and reason, the callbacks of every caller sharing it and the
// reference count that decides when an abort takes effect. Main thread only.
class NetLoadRequest : public std::enable_shared_from_this<NetLoadRequest> {
public:
    // (request, index in the callback list, the caller's callback id).
    using FinishCallbackDelegate = Delegate<std::shared_ptr<NetLoadRequest>, int, int>;
    using ProgressCallback = Delegate<float>;

    struct CallbackInfo {
        FinishCallbackDelegate finishCallback;
        ProgressCallback progressCallback;
        int callbackID = 0;
    };

    NetLoadRequest(std::optional<NetUrl> url, LoadPriority priority, NetLoadType loadType, bool canRetry,
                   bool canAbort, NetLoadTimeoutInfo timeoutInfo = NetLoadTimeoutInfo::None());

    const std::optional<NetUrl>& url() const { return m_Url; }
    LoadPriority priority() const { return m_Priority; }
    NetLoadType loadType() const { return m_LoadType; }
    const NetLoadTimeoutInfo& timeoutInfo() const { return m_TimeoutInfo; }
    bool isDone() const { return m_IsDone; }
    const std::string& error() const { return m_Error; }
    LoadFailedReason faileReason() const { return m_FaileReason; }
    void SetFaileReason(LoadFailedReason reason) { m_FaileReason = reason; }
    std::int64_t responseCode() const { return m_ResponseCode; }
    bool canAbort() const { return m_CanAbort; }
    bool isAbort() const { return m_IsAbort; }
    bool isTimeout() const { return m_IsTimeout; }
    bool canRetry() const { return m_CanRetry; }
    bool markTextureNonReadable() const { return m_MarkTextureNonReadable; }
    const std::optional<Engine::WebForm>& FormParam() const { return m_FormParam; }
    const Bytes& PutBytes() const { return m_putBytes; }
    bool UseGZip() const { return m_UseGZip; }
    const std::optional<std::string>& VerifyId() const { return m_VerifyId; }
    int retryCount() const { return m_RetryCount; }
    int referenceCount() const { return m_ReferenceCount; }
    const std::optional<Engine::WebHeaders>& RequestHeadersDict() const { return m_ResponseHeaders; }
    const std::map<std::string, std::string>& SendHeaders() const { return m_SendHeaders; }
    const Bytes& bytes() const { return m_Bytes; }
    Engine::Texture2D* texture() const { return m_Texture.Get(); }
    Engine::AssetBundle* assetbundle() const { return m_Assetbundle.Get(); }
    Engine::AudioClip* audio() const { return m_Audio.Get(); }
    const std::string& str() const { return m_Str; }
    std::size_t CallbackCount() const { return m_CallbackList.size(); }
    const std::shared_ptr<Engine::WebRequest>& request() const { return m_Request; }
    float startTime() const { return m_StartTime; }

    // Takes one more reference.
    void IncreaseReferenceCount() { ++m_ReferenceCount; }
    // Gives up one reference; at 0 the request is marked aborted (count clamped at 0).
    void Abort();
    // Revives an aborted request; a count of 0 or less becomes 1.
    void Restore();
    // Aborted whatever the count: count 0, marked, its web request aborted and dropped.
    void ForceAbortOnLoading();
    // The same; the manual-abort flag is not used.
    void _ForceAbortOnLoading(bool isManualAbort);

    // Adds a caller's callbacks unless that triple is already listed; nothing for two nulls.
    void AddCallbackListener(const FinishCallbackDelegate& onFinish, const ProgressCallback& onProgress,
                             int callbackID);

    void SetPriority(LoadPriority priority) { m_Priority = priority; }
    void SetTextureNonReadable(bool nonReadable) { m_MarkTextureNonReadable = nonReadable; }
    void SetFormParam(std::optional<Engine::WebForm> form) { m_FormParam = std::move(form); }
    void SetVerifyId(std::optional<std::string> id) { m_VerifyId = std::move(id); }
    void SetGZip(bool gzip) { m_UseGZip = gzip; }
    void SetTimeoutInfo(NetLoadTimeoutInfo info) { m_TimeoutInfo = info; }
    // Adds or replaces a header that gzip-flagged requests send.
    void AddHeader(const std::string& key, const std::string& value) { m_SendHeaders[key] = value; }

    // Done with an empty error text.
    bool IsSuccess() const { return m_IsDone && m_Error.empty(); }
    // The reply carries "is-encryption: true".
    bool IsEncrypt() const;
    // The verify ids are equal (two missing ones too).
    bool VerifyIdIsQual(const std::optional<std::string>& id) const { return m_VerifyId == id; }
    // Stores the web request's response code.
    void RecordResponseCode(const Engine::WebRequest& webRequest) {
        m_ResponseCode = webRequest.GetResponseCode();
    }

    // The attempt starts: times taken, progress 0.
    void OnStart();
    // Once per frame while the web request runs: progress, time-outs (in scaled game time).
    void OnTick(float progress, const NetLoadTimeoutInfo& timeout);
    // Calls the progress callbacks, unless ignoreIfSame and the value equals the last one.
    void OnProgress(float progress, bool ignoreIfSame);
    struct Results {
        Bytes bytes;
        Engine::Ref<Engine::Texture2D> texture;
        std::string text;
        Engine::Ref<Engine::AudioClip> audio;
        Engine::Ref<Engine::AssetBundle> bundle;
    };
    // Stores the results and the final text, calls every finish callback, raises the event.
    void OnFinish(Results results, const std::string& errorText);
    // Ready for another attempt: reference 1, flags, times and results cleared, next CDN.
    void PrepareRetry();
    // The attempt timed out: aborted and timed out, its web request aborted and dropped.
    void TimeOut();
    // Retry count back to 0.
    void ResetRetryCount() { m_RetryCount = 0; }
    // Keeps the running web request (null drops it).
    void SetWebRequest(std::shared_ptr<Engine::WebRequest> webRequest) { m_Request = std::move(webRequest); }
    // Keeps the headers of a successful reply.
    void SetResponseHeaders(Engine::WebHeaders headers) { m_ResponseHeaders = std::move(headers); }
    void SetResponseCode(std::int64_t code) { m_ResponseCode = code; }
    // The reason of a final text.
    static LoadFailedReason ReasonOf(const std::string& errorText);

private:
    void RaiseEvent();
    void _OnSuccess(float realLoadTime);
    void _OnFailed(bool isTimeout, bool isAbort);

    std::optional<NetUrl> m_Url;
    LoadPriority m_Priority;
    NetLoadType m_LoadType;
    NetLoadTimeoutInfo m_TimeoutInfo;
    bool m_IsDone = false;
    std::string m_Error;
    LoadFailedReason m_FaileReason = LoadFailedReason::Noerror;
    std::int64_t m_ResponseCode = 0;
    bool m_CanAbort;
    bool m_IsAbort = false;
    bool m_IsTimeout = false;
    bool m_CanRetry;
    bool m_MarkTextureNonReadable = false;
    std::optional<Engine::WebForm> m_FormParam;
    Bytes m_putBytes;
    std::map<std::string, std::string> m_SendHeaders;
    bool m_UseGZip = false;
    std::optional<std::string> m_VerifyId;
    int m_RetryCount = 0;
    std::optional<Engine::WebHeaders> m_ResponseHeaders;
    Bytes m_Bytes;
    Engine::Ref<Engine::Texture2D> m_Texture;
    Engine::Ref<Engine::AssetBundle> m_Assetbundle;
    Engine::Ref<Engine::AudioClip> m_Audio;
    std::string m_Str;
    std::vector<CallbackInfo> m_CallbackList;
    int m_ReferenceCount = 1;
    float m_StartTime = 0.0f;
    float m_RealStartTime = 0.0f;
    float m_EndTime = 0.0f;
    float m_RealEndTime = 0.0f;
    float m_LastReceiveTime = 0.0f;
    float m_LastProgress = 0.0f;
    std::shared_ptr<Engine::WebRequest> m_Request;
};

}  // namespace KavoFramWork
