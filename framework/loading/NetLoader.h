#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/kernel/CustomQueue.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/INetLoader.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/NetLoadSpecialUrlList.h"
#include "framework/loading/NetLoaderProcessor.h"

namespace KavoFramWork {

// The one download engine: eight prioritised queues drained by processors of runners, sharing
// of identical pending requests, retries of timed-out attempts, a 404 memory until the app
// ends and abort by URL. All of it runs on the main thread as routines of its scene object.
class NetLoader final : public SceneSingleton<NetLoader>, public INetLoader {
public:
    using FinishCallback = NetLoadRequest::FinishCallbackDelegate;
    using ProgressCallback = NetLoadRequest::ProgressCallback;
    using RequestQueue = CustomQueue<std::shared_ptr<NetLoadRequest>>;
    using Match = std::function<bool(const NetLoadRequest&)>;
    using ResultAction = std::function<void(bool, const std::string&)>;
    // Form values in sending order; a missing value leaves its field out.
    using FormValues = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // The queues, in the order of their processors and of abort.
    enum class Lane : std::size_t {
        Normal,
        Independent,
        Independent2,
        Independent3,
        Background,
        Background2,
        Retry,
        ConfigData,
        Count
    };

    // A byte download, retried, abortable, with the queue's time-out.
    std::shared_ptr<NetLoadRequest> Load(const std::optional<NetUrl>& url, LoadPriority priority,
                                         const FinishCallback& onFinish,
                                         const ProgressCallback& onProgress = {}, int callbackID = -1);
    // The same with its own time-out.
    std::shared_ptr<NetLoadRequest> Load(const std::optional<NetUrl>& url, LoadPriority priority,
                                         NetLoadTimeoutInfo timeout, const FinishCallback& onFinish,
                                         const ProgressCallback& onProgress = {}, int callbackID = -1);
    // A byte download that callers cannot abort.
    std::shared_ptr<NetLoadRequest> Load_NotAbort(const std::optional<NetUrl>& url, LoadPriority priority,
                                                  const FinishCallback& onFinish,
                                                  const ProgressCallback& onProgress = {},
                                                  int callbackID = -1);
    // A byte download that is never retried, with the queue's time-out.
    std::shared_ptr<NetLoadRequest> LoadWithoutRetry(const std::optional<NetUrl>& url, LoadPriority priority,
                                                     const FinishCallback& onFinish,
                                                     const ProgressCallback& onProgress = {},
                                                     int callbackID = -1);
    // A byte download that is never retried.
    std::shared_ptr<NetLoadRequest> LoadWithoutRetry(const std::optional<NetUrl>& url, LoadPriority priority,
                                                     NetLoadTimeoutInfo timeout,
                                                     const FinishCallback& onFinish,
                                                     const ProgressCallback& onProgress = {},
                                                     int callbackID = -1);
    // A non-readable texture (or texture bundle) download with the queue's time-out.
    std::shared_ptr<NetLoadRequest> LoadTexture(const std::optional<NetUrl>& url, LoadPriority priority,
                                                bool isBundle, const FinishCallback& onFinish,
                                                const ProgressCallback& onProgress = {}, int callbackID = -1);
    // A texture (or texture bundle) download with the queue's time-out.
    std::shared_ptr<NetLoadRequest> LoadTexture(const std::optional<NetUrl>& url, LoadPriority priority,
                                                bool isBundle, bool markTextureNonReadable,
                                                const FinishCallback& onFinish,
                                                const ProgressCallback& onProgress = {}, int callbackID = -1);
    // A texture (or texture bundle) download.
    std::shared_ptr<NetLoadRequest> LoadTexture(const std::optional<NetUrl>& url, LoadPriority priority,
                                                NetLoadTimeoutInfo timeout, bool isBundle,
                                                bool markTextureNonReadable, const FinishCallback& onFinish,
                                                const ProgressCallback& onProgress = {}, int callbackID = -1);
    // An asset-bundle download with the queue's time-out.
    std::shared_ptr<NetLoadRequest> LoadAssetbundle(const std::optional<NetUrl>& url, LoadPriority priority,
                                                    bool isEncoded, const FinishCallback& onFinish,
                                                    const ProgressCallback& onProgress = {},
                                                    int callbackID = -1);
    // An asset-bundle download, unwrapped from its container when encoded.
    std::shared_ptr<NetLoadRequest> LoadAssetbundle(const std::optional<NetUrl>& url, LoadPriority priority,
                                                    NetLoadTimeoutInfo timeout, bool isEncoded,
                                                    const FinishCallback& onFinish,
                                                    const ProgressCallback& onProgress = {},
                                                    int callbackID = -1);
    // A content reply without form or verify id: bytes with the gzip flag.
    std::shared_ptr<NetLoadRequest> LoadNetConfigData(const std::optional<NetUrl>& url, LoadPriority priority,
                                                      NetLoadTimeoutInfo timeout, bool retry,
                                                      const FinishCallback& onFinish,
                                                      const ProgressCallback& onProgress = {},
                                                      int callbackID = -1);
    // A content reply: bytes with the gzip flag, a form and a verify id.
    std::shared_ptr<NetLoadRequest> LoadNetConfigData(
        const std::optional<NetUrl>& url, std::optional<Engine::WebForm> form,
        std::optional<std::string> verifyId, LoadPriority priority, NetLoadTimeoutInfo timeout, bool retry,
        const FinishCallback& onFinish, const ProgressCallback& onProgress = {}, int callbackID = -1);
    // A download of any load type, without form, verify id or gzip.
    std::shared_ptr<NetLoadRequest> DoLoad(const std::optional<NetUrl>& url, LoadPriority priority,
                                           NetLoadTimeoutInfo timeout, NetLoadType loadType, bool canRetry,
                                           bool canAbort, bool markTextureNonReadable,
                                           const FinishCallback& onFinish,
                                           const ProgressCallback& onProgress = {}, int callbackID = -1);
    // The same with the gzip flag given.
    std::shared_ptr<NetLoadRequest> DoLoad(const std::optional<NetUrl>& url, bool isGZip,
                                           LoadPriority priority, NetLoadTimeoutInfo timeout,
                                           NetLoadType loadType, bool canRetry, bool canAbort,
                                           bool markTextureNonReadable, const FinishCallback& onFinish,
                                           const ProgressCallback& onProgress = {}, int callbackID = -1);
    // Every setting given: the core of all the operations above.
    std::shared_ptr<NetLoadRequest> DoLoad(const std::optional<NetUrl>& url,
                                           std::optional<Engine::WebForm> form,
                                           std::optional<std::string> verifyId, bool isGZip,
                                           LoadPriority priority, NetLoadTimeoutInfo timeout,
                                           NetLoadType loadType, bool canRetry, bool canAbort,
                                           bool markTextureNonReadable, const FinishCallback& onFinish,
                                           const ProgressCallback& onProgress = {}, int callbackID = -1);
    // A GET of the URL text; resultAct gets (true, text) or (false, "abort" / "timeout").
    void DoLoad_Get(const std::string& url, ResultAction resultAct);
    // A form POST of the values in their order (missing ones left out), 20 s from its start at most.
    void DoLoad_Post(const std::string& url, const FormValues& values, ResultAction resultAct,
                     std::optional<std::string> verifyId = std::nullopt);

    // True when a request of the URL content and load type, not aborted, runs or waits (the retry
    // queue not counted).
    bool IsLoading(const std::optional<NetUrl>& url, NetLoadType loadType) const;
    // Aborts the abortable requests of the URL content.
    void AbortNetLoadRequest(const std::optional<NetUrl>& url);
    // The same, matching the verify id too.
    void AbortNetLoadRequest(const std::optional<NetUrl>& url, const std::optional<std::string>& verifyId);
    // Aborts by any predicate: the first running match at once, the first match of each queue
    // by one reference.
    void AbortNetLoadRequest(const Match& match);

    // The waiting requests of a queue.
    const RequestQueue& GetQueue(Lane lane) const { return m_Queues[static_cast<std::size_t>(lane)]; }
    // The requests whose web request is under way, in the order they started.
    const std::vector<std::shared_ptr<NetLoadRequest>>& GetRunningList() const {
        return m_CurrentNetLoadRequestList;
    }
    // The queue a priority selects for new requests.
    static Lane LaneOf(LoadPriority priority);
    // Replaces the real-time connect and idle limits of the web requests every queue (and every
    // immediate request) sends from now on; NetLoaderProcessor's defaults apply until then.
    void SetWebTimeouts(const Engine::WebRequestTimeouts& timeouts);

    std::shared_ptr<NetLoadRequest> DequeueRequest(const NetLoaderProcessor& processor) override;
    void OnStartRequest(const NetLoaderProcessor& processor,
                        const std::shared_ptr<NetLoadRequest>& request) override;
    void OnFinishRequest(const NetLoaderProcessor& processor, const std::shared_ptr<NetLoadRequest>& request,
                         const std::string& error) override;
    bool RetryRequest(const NetLoaderProcessor& processor,
                      const std::shared_ptr<NetLoadRequest>& request) override;
    void Mark404(const NetLoadRequest* request) override;
    bool Is404Before(const NetLoadRequest* request) const override;
    void StartProcessRoutine(Engine::Routine routine) override;
    std::optional<Bytes> DecodeBytes(const Bytes& bytes, NetFileType fileType) override;

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<NetLoadRequest> TryGetExistNetLoadRequest(const NetUrl& url, NetLoadType loadType,
                                                              bool canAbort,
                                                              const std::optional<std::string>& verifyId,
                                                              LoadPriority priority);
    std::shared_ptr<NetLoadRequest> TryRestoreFromRetryQueue(const NetUrl& url, NetLoadType loadType,
                                                             bool canAbort);
    void AddNetLoadRequest(const std::shared_ptr<NetLoadRequest>& request, LoadPriority priority);
    RequestQueue& Queue(Lane lane) { return m_Queues[static_cast<std::size_t>(lane)]; }
    static FinishCallback ResultCallback(ResultAction resultAct);

    std::array<RequestQueue, static_cast<std::size_t>(Lane::Count)> m_Queues;
    std::vector<std::shared_ptr<NetLoadRequest>> m_CurrentNetLoadRequestList;
    NetLoadSpecialUrlList m_NetLoadSpecialUrlList;
    std::optional<Engine::WebRequestTimeouts> m_WebTimeouts;
    std::array<std::shared_ptr<NetLoaderProcessor>, static_cast<std::size_t>(Lane::Count)> m_Processors;
};

}  // namespace KavoFramWork
