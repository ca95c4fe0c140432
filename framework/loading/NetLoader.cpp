/*
 * Takes download calls, shares requests between callers and spreads them over lanes, each a queue
 * with its own processor and settings. The Load variants all end in the longest DoLoad, which
 * joins a running or queued request, takes one back from the retry queue or makes a new one.
 * Processors call back: DequeueRequest hands out work, OnStartRequest and OnFinishRequest keep the
 * list of running requests, and RetryRequest queues a failed one again. Lane numbers index
 * kProcessors, m_Processors and m_Queues alike, so the three must keep the same order. Immediate
 * priorities skip the queues and get a processor of their own.
 */
#include "framework/loading/NetLoader.h"

#include <algorithm>
#include <utility>

#include "framework/loading/AssetbundleDataParser.h"
#include "framework/loading/NetUrlDefine.h"

namespace KavoFramWork {

namespace {

// One lane's setup: its name, how many runners StartRunners is asked for and the time-out given to
// the processor. In the time-outs the first number is seconds from the start and the second
// seconds without progress, so {10, 5} has both limits and {-1, 7} only the second.
struct ProcessorSetup {
    const char* name;
    int runners;
    NetLoadTimeoutInfo timeout;
};

// In the order of NetLoader::Lane.
constexpr std::array<ProcessorSetup, static_cast<std::size_t>(NetLoader::Lane::Count)> kProcessors{{
    {"Normal", 5, {10, 5}},
    {"Independent", 2, {-1, 7}},
    {"Independent2", 2, {-1, 7}},
    {"Independent3", 3, {-1, 7}},
    {"Background", 1, {-1, 7}},
    {"Background2", 1, {-1, 10}},
    {"Retry", 2, {10, -1}},
    {"ConfigData", 5, {-1, -1}},
}};

constexpr NetLoadTimeoutInfo kImmediateTimeout{-1, 7};

// Compares urlContent(), the same key the 404 set uses, and not the current full URL. A request
// without a URL matches nothing.
bool SameUrl(const NetLoadRequest& request, const NetUrl& url) {
    return request.url() && request.url()->urlContent() == url.urlContent();
}

bool IsImmediate(LoadPriority priority) {
    return priority == LoadPriority::Immediate || priority == LoadPriority::Immediate2;
}

}  // namespace

void NetLoader::OnInit() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    for (std::size_t i = 0; i < kProcessors.size(); ++i) {
        m_Processors[i] =
            std::make_shared<NetLoaderProcessor>(kProcessors[i].name, this, kProcessors[i].timeout);
    }
    // Runners start only after the first loop has filled every slot, because DequeueRequest finds
    // a processor's queue by searching those slots.
    for (std::size_t i = 0; i < kProcessors.size(); ++i) {
        m_Processors[i]->StartRunners(kProcessors[i].runners);
    }
}

void NetLoader::OnDestroy() {
    for (auto& processor : m_Processors) {
        if (processor) {
            // Detach comes first because the processor was given this object as a plain pointer
            // and may outlive the slot if something else still holds it.
            processor->Detach();
            processor.reset();
        }
    }
}

void NetLoader::SetWebTimeouts(const Engine::WebRequestTimeouts& timeouts) {
    // Kept as well as passed on, since immediate processors are made later and are not in
    // m_Processors.
    m_WebTimeouts = timeouts;
    for (auto& processor : m_Processors) {
        if (processor) {
            processor->SetWebTimeouts(timeouts);
        }
    }
}

NetLoader::Lane NetLoader::LaneOf(LoadPriority priority) {
    switch (priority) {
        case LoadPriority::Independent:
            return Lane::Independent;
        case LoadPriority::Independent2:
            return Lane::Independent2;
        case LoadPriority::Independent3:
            return Lane::Independent3;
        case LoadPriority::Background:
            return Lane::Background;
        case LoadPriority::Background2:
            return Lane::Background2;
        case LoadPriority::Config:
            return Lane::ConfigData;
        // Normal, High, Top and both immediate priorities land here; RetryRequest relies on that
        // to send their retries to the Retry lane, which this function never returns.
        default:
            return Lane::Normal;
    }
}

std::shared_ptr<NetLoadRequest> NetLoader::Load(const std::optional<NetUrl>& url, LoadPriority priority,
                                                const FinishCallback& onFinish,
                                                const ProgressCallback& onProgress, int callbackID) {
    return Load(url, priority, NetLoadTimeoutInfo::None(), onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::Load(const std::optional<NetUrl>& url, LoadPriority priority,
                                                NetLoadTimeoutInfo timeout, const FinishCallback& onFinish,
                                                const ProgressCallback& onProgress, int callbackID) {
    // The flags in order: gzip off, then retry on, abort on and non-readable texture off. No form
    // and no verify id are given.
    return DoLoad(url, std::nullopt, std::nullopt, false, priority, timeout, NetLoadType::Bytes, true, true,
                  false, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::Load_NotAbort(const std::optional<NetUrl>& url,
                                                         LoadPriority priority,
                                                         const FinishCallback& onFinish,
                                                         const ProgressCallback& onProgress, int callbackID) {
    // With abort off, the abort calls by URL pass this request over, and it is not shared with
    // abortable requests for the same URL.
    return DoLoad(url, std::nullopt, std::nullopt, false, priority, NetLoadTimeoutInfo::None(),
                  NetLoadType::Bytes, true, false, false, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadWithoutRetry(const std::optional<NetUrl>& url,
                                                            LoadPriority priority, NetLoadTimeoutInfo timeout,
                                                            const FinishCallback& onFinish,
                                                            const ProgressCallback& onProgress,
                                                            int callbackID) {
    return DoLoad(url, std::nullopt, std::nullopt, false, priority, timeout, NetLoadType::Bytes, false, true,
                  false, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadTexture(const std::optional<NetUrl>& url,
                                                       LoadPriority priority, NetLoadTimeoutInfo timeout,
                                                       bool isBundle, bool markTextureNonReadable,
                                                       const FinishCallback& onFinish,
                                                       const ProgressCallback& onProgress, int callbackID) {
    NetLoadType type = isBundle ? NetLoadType::TextureBundle : NetLoadType::Texture;
    return DoLoad(url, std::nullopt, std::nullopt, false, priority, timeout, type, true, true,
                  markTextureNonReadable, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadAssetbundle(const std::optional<NetUrl>& url,
                                                           LoadPriority priority, NetLoadTimeoutInfo timeout,
                                                           bool isEncoded, const FinishCallback& onFinish,
                                                           const ProgressCallback& onProgress,
                                                           int callbackID) {
    NetLoadType type = isEncoded ? NetLoadType::Assetbundle_encoded : NetLoadType::Assetbundle;
    return DoLoad(url, std::nullopt, std::nullopt, false, priority, timeout, type, true, true, false,
                  onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadNetConfigData(
    const std::optional<NetUrl>& url, std::optional<Engine::WebForm> form,
    std::optional<std::string> verifyId, LoadPriority priority, NetLoadTimeoutInfo timeout, bool retry,
    const FinishCallback& onFinish, const ProgressCallback& onProgress, int callbackID) {
    return DoLoad(url, std::move(form), std::move(verifyId), true, priority, timeout, NetLoadType::Bytes,
                  retry, true, false, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadWithoutRetry(const std::optional<NetUrl>& url,
                                                            LoadPriority priority,
                                                            const FinishCallback& onFinish,
                                                            const ProgressCallback& onProgress,
                                                            int callbackID) {
    return LoadWithoutRetry(url, priority, NetLoadTimeoutInfo::None(), onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadTexture(const std::optional<NetUrl>& url,
                                                       LoadPriority priority, bool isBundle,
                                                       const FinishCallback& onFinish,
                                                       const ProgressCallback& onProgress, int callbackID) {
    return LoadTexture(url, priority, NetLoadTimeoutInfo::None(), isBundle, true, onFinish, onProgress,
                       callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadTexture(const std::optional<NetUrl>& url,
                                                       LoadPriority priority, bool isBundle,
                                                       bool markTextureNonReadable,
                                                       const FinishCallback& onFinish,
                                                       const ProgressCallback& onProgress, int callbackID) {
    return LoadTexture(url, priority, NetLoadTimeoutInfo::None(), isBundle, markTextureNonReadable, onFinish,
                       onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadAssetbundle(const std::optional<NetUrl>& url,
                                                           LoadPriority priority, bool isEncoded,
                                                           const FinishCallback& onFinish,
                                                           const ProgressCallback& onProgress,
                                                           int callbackID) {
    return LoadAssetbundle(url, priority, NetLoadTimeoutInfo::None(), isEncoded, onFinish, onProgress,
                           callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::LoadNetConfigData(
    const std::optional<NetUrl>& url, LoadPriority priority, NetLoadTimeoutInfo timeout, bool retry,
    const FinishCallback& onFinish, const ProgressCallback& onProgress, int callbackID) {
    return LoadNetConfigData(url, std::nullopt, std::nullopt, priority, timeout, retry, onFinish, onProgress,
                             callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::DoLoad(const std::optional<NetUrl>& url, LoadPriority priority,
                                                  NetLoadTimeoutInfo timeout, NetLoadType loadType,
                                                  bool canRetry, bool canAbort, bool markTextureNonReadable,
                                                  const FinishCallback& onFinish,
                                                  const ProgressCallback& onProgress, int callbackID) {
    return DoLoad(url, false, priority, timeout, loadType, canRetry, canAbort, markTextureNonReadable,
                  onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::DoLoad(const std::optional<NetUrl>& url, bool isGZip,
                                                  LoadPriority priority, NetLoadTimeoutInfo timeout,
                                                  NetLoadType loadType, bool canRetry, bool canAbort,
                                                  bool markTextureNonReadable, const FinishCallback& onFinish,
                                                  const ProgressCallback& onProgress, int callbackID) {
    return DoLoad(url, std::nullopt, std::nullopt, isGZip, priority, timeout, loadType, canRetry, canAbort,
                  markTextureNonReadable, onFinish, onProgress, callbackID);
}

std::shared_ptr<NetLoadRequest> NetLoader::DoLoad(const std::optional<NetUrl>& url,
                                                  std::optional<Engine::WebForm> form,
                                                  std::optional<std::string> verifyId, bool isGZip,
                                                  LoadPriority priority, NetLoadTimeoutInfo timeout,
                                                  NetLoadType loadType, bool canRetry, bool canAbort,
                                                  bool markTextureNonReadable, const FinishCallback& onFinish,
                                                  const ProgressCallback& onProgress, int callbackID) {
    // Without a URL nothing is queued and the callbacks are never called; the caller must handle
    // the null result.
    if (!url) {
        return nullptr;
    }
    // TryGetExistNetLoadRequest has no form to compare, so a call that brings one does not look
    // for a request to share.
    if (!form) {
        if (auto shared = TryGetExistNetLoadRequest(*url, loadType, canAbort, verifyId, priority)) {
            // The joined request keeps its own priority, limits and place in the queue; this call
            // adds its callbacks and a reference.
            shared->AddCallbackListener(onFinish, onProgress, callbackID);
            return shared;
        }
    }
    if (auto restored = TryRestoreFromRetryQueue(*url, loadType, canAbort)) {
        // The request has left the Retry queue and goes to the lane of the new priority.
        // SetPriority is needed since later retries and High insertions read the stored priority.
        // Its earlier listeners stay, so they are called as well, and the zeroed count allows the
        // full number of retries again.
        restored->SetPriority(priority);
        restored->ResetRetryCount();
        restored->AddCallbackListener(onFinish, onProgress, callbackID);
        AddNetLoadRequest(restored, priority);
        return restored;
    }
    auto request = std::make_shared<NetLoadRequest>(url, priority, loadType, canRetry, canAbort, timeout);
    request->SetTextureNonReadable(markTextureNonReadable);
    request->SetFormParam(std::move(form));
    request->SetVerifyId(std::move(verifyId));
    request->SetGZip(isGZip);
    request->AddCallbackListener(onFinish, onProgress, callbackID);
    // Everything is set before this call, because an immediate request is handed to its processor
    // right inside it.
    AddNetLoadRequest(request, priority);
    return request;
}

std::shared_ptr<NetLoadRequest> NetLoader::TryGetExistNetLoadRequest(
    const NetUrl& url, NetLoadType loadType, bool canAbort, const std::optional<std::string>& verifyId,
    LoadPriority priority) {
    auto same = [&](const NetLoadRequest& request) {
        // canAbort has to match so that a caller who asked for no abort never hangs on a request
        // that others can abort by URL. The retry flag, limits and texture flag are not compared.
        return SameUrl(request, url) && request.loadType() == loadType && request.canAbort() == canAbort &&
               request.VerifyIdIsQual(verifyId);
    };
    for (const auto& running : m_CurrentNetLoadRequestList) {
        // An aborted running request can't be joined, as its web request may already be dropped.
        // Running requests match from any lane; the queue search below covers just the lane of the
        // asked priority.
        if (same(*running) && !running->isAbort()) {
            running->IncreaseReferenceCount();
            running->ResetRetryCount();
            return running;
        }
    }
    std::shared_ptr<NetLoadRequest> queued =
        Queue(LaneOf(priority)).Find([&](const auto& r) { return same(*r); });
    if (queued) {
        // A queued request whose count fell to 0 can still be used, as it is waiting for its turn.
        // Restore sets the count to 1, which stands for this caller, so no increase follows.
        if (queued->isAbort()) {
            queued->Restore();
        } else {
            queued->IncreaseReferenceCount();
        }
    }
    return queued;
}

std::shared_ptr<NetLoadRequest> NetLoader::TryRestoreFromRetryQueue(const NetUrl& url, NetLoadType loadType,
                                                                    bool canAbort) {
    // Takes the request out, since DoLoad queues it again and it must not wait in two lanes.
    return Queue(Lane::Retry).FindAndRemove([&](const auto& request) {
        return SameUrl(*request, url) && request->loadType() == loadType && request->canAbort() == canAbort;
    });
}

void NetLoader::AddNetLoadRequest(const std::shared_ptr<NetLoadRequest>& request, LoadPriority priority) {
    if (IsImmediate(priority)) {
        auto processor = std::make_shared<NetLoaderProcessor>("Immediate", this, kImmediateTimeout);
        // The fresh processor was not reached by SetWebTimeouts, so it gets the stored values, if
        // there are any, before it runs.
        if (m_WebTimeouts) {
            processor->SetWebTimeouts(*m_WebTimeouts);
        }
        // The processor is not put into m_Processors, so DequeueRequest would give it nothing: it
        // serves this one request.
        processor->RunOnce(request);
        return;
    }
    RequestQueue& queue = Queue(LaneOf(priority));
    if (priority == LoadPriority::High) {
        for (std::size_t i = 0; i < queue.Count(); ++i) {
            // The new request goes in before the first one whose priority value is 0 or less. With
            // queued values 2, 1, 0, 0 it lands at index 2, behind the requests of positive
            // priority; with no such value it goes to the end.
            if (static_cast<int>(queue[i]->priority()) <= 0) {
                queue.Insert(i, request);
                return;
            }
        }
        queue.Enqueue(request);
    } else if (priority == LoadPriority::Top) {
        queue.InsertToFirst(request);
    } else {
        queue.Enqueue(request);
    }
}

void NetLoader::DoLoad_Get(const std::string& url, ResultAction resultAct) {
    DoLoad(NetUrl(url, false, false), std::nullopt, std::string(), true, LoadPriority::Normal,
           NetLoadTimeoutInfo::None(), NetLoadType::Get, true, true, false,
           ResultCallback(std::move(resultAct)));
}

void NetLoader::DoLoad_Post(const std::string& url, const FormValues& values, ResultAction resultAct,
                            std::optional<std::string> verifyId) {
    // The form is passed on even when it has no fields, so a post skips the search for a request
    // to share.
    Engine::WebForm form;
    for (const auto& [name, value] : values) {
        // A name without a value is left out: given a = 1 and b without a value, the form holds
        // only a.
        if (value) {
            form.AddField(name, *value);
        }
    }
    // The 20-second limit counts from the start of the attempt, with no limit on idle time.
    DoLoad(NetUrl(url, false, false), std::move(form), std::move(verifyId), true, LoadPriority::Normal,
           NetLoadTimeoutInfo::FromStartTime(20), NetLoadType::Post, true, true, false,
           ResultCallback(std::move(resultAct)));
}

NetLoader::FinishCallback NetLoader::ResultCallback(ResultAction resultAct) {
    // The action is captured by value because it has to outlive the call that started the
    // download. An empty action makes the callback do nothing; a success passes the request's
    // text.
    return FinishCallback::From([resultAct](const std::shared_ptr<NetLoadRequest>& request, int, int) {
        if (!resultAct) {
            return;
        }
        if (request->IsSuccess()) {
            resultAct(true, request->str());
        } else {
            resultAct(false, request->isAbort() ? "abort" : "timeout");
        }
    });
}

bool NetLoader::IsLoading(const std::optional<NetUrl>& url, NetLoadType loadType) const {
    if (!url) {
        return false;
    }
    auto match = [&](const std::shared_ptr<NetLoadRequest>& request) {
        return SameUrl(*request, *url) && request->loadType() == loadType && !request->isAbort();
    };
    if (std::any_of(m_CurrentNetLoadRequestList.begin(), m_CurrentNetLoadRequestList.end(), match)) {
        return true;
    }
    for (std::size_t i = 0; i < m_Queues.size(); ++i) {
        // Requests waiting in the Retry lane are left out, so between attempts a Normal download
        // reports false, while a failed Background one waits in its own lane and reports true.
        if (static_cast<Lane>(i) != Lane::Retry && m_Queues[i].Exist(match)) {
            return true;
        }
    }
    return false;
}

void NetLoader::AbortNetLoadRequest(const std::optional<NetUrl>& url) {
    if (url) {
        NetUrl target = *url;
        AbortNetLoadRequest([target](const NetLoadRequest& request) {
            return SameUrl(request, target) && request.canAbort();
        });
    }
}

void NetLoader::AbortNetLoadRequest(const std::optional<NetUrl>& url,
                                    const std::optional<std::string>& verifyId) {
    if (url) {
        NetUrl target = *url;
        AbortNetLoadRequest([target, verifyId](const NetLoadRequest& request) {
            return SameUrl(request, target) && request.canAbort() && request.VerifyIdIsQual(verifyId);
        });
    }
}

void NetLoader::AbortNetLoadRequest(const Match& match) {
    for (const auto& running : m_CurrentNetLoadRequestList) {
        if (match(*running)) {
            // A running match is stopped whatever its reference count, and the search ends at the
            // first one.
            running->ForceAbortOnLoading();
            break;
        }
    }
    for (RequestQueue& queue : m_Queues) {
        // Each lane is searched, Retry included, and the match found gives up one reference: with
        // two callers its count goes from 2 to 1 and it stays live; at 0 it is only marked and
        // remains in the queue.
        if (auto queued = queue.Find([&](const auto& request) { return match(*request); })) {
            queued->Abort();
        }
    }
}

std::shared_ptr<NetLoadRequest> NetLoader::DequeueRequest(const NetLoaderProcessor& processor) {
    for (std::size_t i = 0; i < m_Processors.size(); ++i) {
        // The slot number is the lane number. A one-shot immediate processor has no slot and gets
        // null.
        if (m_Processors[i].get() == &processor) {
            return m_Queues[i].Dequeue();
        }
    }
    return nullptr;
}

void NetLoader::OnStartRequest(const NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request) {
    m_CurrentNetLoadRequestList.push_back(request);
}

void NetLoader::OnFinishRequest(const NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request,
                                const std::string& error) {
    std::erase(m_CurrentNetLoadRequestList, request);
    if (error == NetUrlDefine::a404Before) {
        // The mark goes by URL content, so it also blocks retries of other requests with that
        // content, whatever their load type.
        Mark404(request.get());
    }
}

bool NetLoader::RetryRequest(const NetLoaderProcessor&, const std::shared_ptr<NetLoadRequest>& request) {
    // PrepareRetry raises the count, so counts 0 to 4 pass and 5 is refused: five retries after
    // the first attempt, six attempts in all, unless a joining caller resets the count.
    if (Is404Before(request.get()) || request->retryCount() > 4) {
        return false;
    }
    request->PrepareRetry();
    Lane lane = LaneOf(request->priority());
    // Just Normal-lane failures move to the Retry lane, whose processor is set up with 10 seconds
    // from the start and no idle limit; the others go back to their own lane.
    Queue(lane == Lane::Normal ? Lane::Retry : lane).Enqueue(request);
    return true;
}

void NetLoader::Mark404(const NetLoadRequest* request) {
    if (request != nullptr && request->url()) {
        m_NetLoadSpecialUrlList.m_UrlSet_404.insert(request->url()->urlContent());
    }
}

// Asked by RetryRequest but not by DoLoad, so a fresh load of a marked URL is still tried.
bool NetLoader::Is404Before(const NetLoadRequest* request) const {
    return request != nullptr && request->url() &&
           m_NetLoadSpecialUrlList.m_UrlSet_404.contains(request->url()->urlContent());
}

void NetLoader::StartProcessRoutine(Engine::Routine routine) {
    StartRoutine(std::move(routine));
}

std::optional<Bytes> NetLoader::DecodeBytes(const Bytes& bytes, NetFileType) {
    // The file type plays no part: each call goes through the bundle decoder.
    return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace KavoFramWork
