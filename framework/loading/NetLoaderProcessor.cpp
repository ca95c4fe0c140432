/*
 * Takes requests from the engine and carries them through one web request at a time per runner. A
 * request passes the checks in CheckBeforeLoad, is sent, ticked once a frame until it is done or
 * aborted, and has its reply turned into results. FinalText then reduces the outcome to one text
 * that decides between a retry and the finish callback. The routines are static and hold the
 * processor by shared pointer, so it outlives them. The engine pointer is not owned and can become
 * null through Detach during any wait, which is why it is tested again before use.
 */
#include "framework/loading/NetLoaderProcessor.h"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/net/WebRequestError.h"
#include "engine/routine/YieldInstruction.h"
#include "framework/loading/NetUrlDefine.h"

namespace KavoFramWork {

namespace {

// Compared with the web request's error text as a whole, so it must match the engine's wording
// exactly.
constexpr const char* kEngineNoInternet = "No Internet Connection";

bool IsBundleType(NetLoadType type) {
    return type == NetLoadType::Assetbundle || type == NetLoadType::Assetbundle_encoded ||
           type == NetLoadType::TextureBundle;
}

}  // namespace

NetLoaderProcessor::NetLoaderProcessor(std::string name, INetLoader* netLoader,
                                       NetLoadTimeoutInfo defaultTimeoutInfo)
    : m_Name(std::move(name)), m_NetLoader(netLoader), m_DefaultTimeoutInfo(defaultTimeoutInfo) {}

// The processor must already be owned by a shared_ptr, since shared_from_this throws otherwise.
// The count is the number of requests that can run side by side: with 3, a fourth waits until a
// runner is free.
void NetLoaderProcessor::StartRunners(int count) {
    for (int i = 0; i < count && m_NetLoader != nullptr; ++i) {
        m_NetLoader->StartProcessRoutine(ProcessLoadQueue(shared_from_this()));
    }
}

void NetLoaderProcessor::RunOnce(std::shared_ptr<NetLoadRequest> request) {
    if (m_NetLoader != nullptr) {
        m_NetLoader->StartProcessRoutine(RunOnceRoutine(shared_from_this(), std::move(request)));
    }
}

Engine::Routine NetLoaderProcessor::ProcessLoadQueue(std::shared_ptr<NetLoaderProcessor> self) {
    while (true) {
        std::shared_ptr<NetLoadRequest> request =
            self->m_NetLoader != nullptr ? self->m_NetLoader->DequeueRequest(*self) : nullptr;
        if (!request) {
            // Without this wait an empty queue would keep the loop spinning inside one frame. A
            // detached processor also ends up here, as it gets no more requests.
            co_await Engine::NextFrame{};
            continue;
        }
        co_await _DoLoad(self, std::move(request));
    }
}

Engine::Routine NetLoaderProcessor::RunOnceRoutine(std::shared_ptr<NetLoaderProcessor> self,
                                                   std::shared_ptr<NetLoadRequest> request) {
    co_await _DoLoad(self, std::move(request));
    self->Detach();
}

// Returns the failure text, or nullopt when the request may be sent. The URL is tested first
// because MakeWebRequest dereferences it unchecked.
std::optional<std::string> NetLoaderProcessor::CheckBeforeLoad(const NetLoadRequest& request) const {
    if (!request.url()) {
        return NetUrlDefine::UrlErrorStr;
    }
    if (request.isAbort()) {
        return NetUrlDefine::AbortStr;
    }
    if (m_NetLoader != nullptr && m_NetLoader->Is404Before(&request)) {
        return NetUrlDefine::a404Before;
    }
    return std::nullopt;
}

std::shared_ptr<Engine::WebRequest> NetLoaderProcessor::MakeWebRequest(const NetLoadRequest& request) const {
    std::string url = request.url()->GetCurrentUrl();
    std::shared_ptr<Engine::WebRequest> web;
    switch (request.loadType()) {
        case NetLoadType::Assetbundle:
        case NetLoadType::Get:
        case NetLoadType::TextureBundle:
        case NetLoadType::AudioClip:
            web = Engine::WebRequest::Get(url);
            break;
        case NetLoadType::Post:
            web = Engine::WebRequest::PostForm(url, request.FormParam().value_or(Engine::WebForm{}));
            break;
        case NetLoadType::Put:
            web = Engine::WebRequest::Put(url, request.PutBytes());
            break;
        case NetLoadType::Delete:
            web = Engine::WebRequest::Delete(url);
            break;
        case NetLoadType::Texture:
            web = Engine::WebRequest::GetTexture(url);
            break;
        default:
            // Types without a case of their own, encoded bundles among them, are posted when they
            // carry a form and fetched with GET otherwise.
            web = request.FormParam() ? Engine::WebRequest::PostForm(url, *request.FormParam())
                                      : Engine::WebRequest::Get(url);
            break;
    }
    // The request's own headers are set only together with the gzip flag.
    if (request.UseGZip()) {
        for (const auto& [key, value] : request.SendHeaders()) {
            web->SetRequestHeader(key, value);
        }
        web->SetRequestHeader("User-Agent", "gzip");
    }
    web->SetTimeouts(m_WebTimeouts);
    return web;
}

Engine::Routine NetLoaderProcessor::_DoLoad(std::shared_ptr<NetLoaderProcessor> self,
                                            std::shared_ptr<NetLoadRequest> request) {
    // A refused request finishes before OnStartRequest, so OnFinishRequest is not called for it
    // either and the two stay paired.
    if (std::optional<std::string> failure = self->CheckBeforeLoad(*request)) {
        request->OnFinish({}, *failure);
        // Spreads refusals over frames: a runner facing ten refused requests needs ten frames
        // instead of calling ten callbacks in one.
        co_await Engine::NextFrame{};
        co_return;
    }
    if (self->m_NetLoader != nullptr) {
        self->m_NetLoader->OnStartRequest(*self, request);
    }
    std::shared_ptr<Engine::WebRequest> web = self->MakeWebRequest(*request);
    // The request's own time-out replaces the default as a whole; the two are not merged.
    NetLoadTimeoutInfo timeout =
        request->timeoutInfo().IsNone() ? self->m_DefaultTimeoutInfo : request->timeoutInfo();
    request->SetWebRequest(web);
    request->OnStart();
    web->Send();
    while (!web->IsDone()) {
        co_await Engine::NextFrame{};
        // Tested again after the wait so that a reply which has just arrived is not ticked, and so
        // cannot be timed out by that tick.
        if (web->IsDone()) {
            break;
        }
        request->OnTick(web->GetProgress(), timeout);
        if (request->isAbort()) {
            break;
        }
    }
    request->SetWebRequest(nullptr);
    auto results = std::make_shared<NetLoadRequest::Results>();
    auto working = std::make_shared<std::string>();
    // Abort is tested before success, so a reply that completes in the frame of its abort is still
    // dropped.
    if (request->isAbort()) {
        *working = NetUrlDefine::AbortStr;
        Engine::Object::Destroy(web->GetTextureResult().Get());  // decoded in the frame of the abort
    } else if (web->IsSuccess()) {
        ReadResults(*request, *web, *results);
        if (IsBundleType(request->loadType())) {
            Bytes bytes = results->bytes;  // the downloaded bytes stay in the results
            if (request->loadType() == NetLoadType::Assetbundle_encoded) {
                // A failed decode becomes an empty array, which ReadBundle reports as a bundle
                // creation error.
                std::optional<Bytes> decoded =
                    self->m_NetLoader != nullptr
                        ? self->m_NetLoader->DecodeBytes(bytes, NetFileType::Assetbundle)
                        : std::nullopt;
                bytes = decoded.value_or(Bytes{});
            }
            co_await ReadBundle(request, std::move(bytes), results, working,
                                request->loadType() == NetLoadType::TextureBundle);
        }
    } else {
        // Marks the request so that FinalText reports the time-out text rather than the engine's
        // own error.
        if (web->GetErrorKind() == Engine::WebRequestError::Timeout) {
            request->TimeOut();
        }
        *working = web->GetError();
    }
    long responseCode = web->GetResponseCode();
    request->SetResponseCode(responseCode);
    std::string finalText = FinalText(*request, responseCode, *working);
    web.reset();
    // The engine hears of the end of this attempt before a retry is considered, so a retried
    // request is no longer counted as started.
    if (self->m_NetLoader != nullptr) {
        self->m_NetLoader->OnFinishRequest(*self, request, finalText);
    }
    bool retryable = finalText == NetUrlDefine::RequestTimeOutStr || finalText == NetUrlDefine::UnknowError;
    if (retryable && request->canRetry()) {
        // When the engine takes the request back, this attempt ends without calling OnFinish.
        if (self->m_NetLoader == nullptr || self->m_NetLoader->RetryRequest(*self, request)) {
            co_return;
        }
    }
    request->OnFinish(std::move(*results), finalText);
}

void NetLoaderProcessor::ReadResults(NetLoadRequest& request, const Engine::WebRequest& web,
                                     NetLoadRequest::Results& results) {
    request.SetResponseHeaders(web.GetResponseHeaders());
    results.bytes = web.GetBytes();
    switch (request.loadType()) {
        case NetLoadType::String:
        case NetLoadType::Get:
        case NetLoadType::Post:
        case NetLoadType::Put:
            results.text = web.GetText();
            break;
        case NetLoadType::AudioClip:
            // The clip is named after the file in the URL content: "sound/click.ogg" gives
            // "click".
            results.audio = Engine::AudioClip::LoadFromMemory(
                results.bytes, std::filesystem::path(request.url()->urlContent()).stem().string());
            break;
        case NetLoadType::Texture:
            results.texture = web.GetTextureResult();
            break;
        default:
            break;
    }
}

// Builds the bundle from its own copy of the bytes and writes through the shared results and text.
// On failure the results are cleared, including the downloaded bytes.
Engine::Routine NetLoaderProcessor::ReadBundle(std::shared_ptr<NetLoadRequest> request, Bytes bytes,
                                               std::shared_ptr<NetLoadRequest::Results> results,
                                               std::shared_ptr<std::string> working, bool textureBundle) {
    if (bytes.empty()) {
        *results = {};
        *working = NetUrlDefine::AssetBundleCreatError;
        co_return;
    }
    auto load = Engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    co_await load;
    Engine::Ref<Engine::AssetBundle> bundle = load->GetAssetBundle();
    // An abort can arrive during the wait, so it is tested again here; a bundle already built is
    // unloaded with its objects, since nobody will receive it.
    if (request->isAbort() || !bundle) {
        if (bundle) {
            bundle->Unload(true);
        }
        *results = {};
        *working = request->isAbort() ? NetUrlDefine::AbortStr : NetUrlDefine::AssetBundleCreatError;
        co_return;
    }
    if (!textureBundle) {
        results->bundle = bundle;
        co_return;
    }
    // The texture inside must bear the file name of the URL content without extension:
    // "ui/icon.bundle" looks for "icon".
    std::string name = std::filesystem::path(request->url()->urlContent()).stem().string();
    auto asset = bundle->LoadAssetAsync<Engine::Texture2D>(name);
    co_await asset;
    if (request->isAbort()) {
        bundle->Unload(true);
        *results = {};
        *working = NetUrlDefine::AbortStr;
        co_return;
    }
    results->texture = asset->GetAsset<Engine::Texture2D>();
    // False releases the bundle but keeps the texture just handed to the results.
    bundle->Unload(false);
}

// The order sets the precedence: a 404 wins over a time-out, and a time-out over an abort, so a
// request that is both timed out and aborted reports the time-out and stays open to a retry. A
// successful load passes its empty text through.
std::string NetLoaderProcessor::FinalText(const NetLoadRequest& request, long responseCode,
                                          const std::string& working) {
    if (responseCode == 404) {
        return NetUrlDefine::a404Before;
    }
    if (request.isTimeout()) {
        return NetUrlDefine::RequestTimeOutStr;
    }
    if (request.isAbort()) {
        return NetUrlDefine::AbortStr;
    }
    if (working == kEngineNoInternet) {
        return NetUrlDefine::NetError;
    }
    return working;
}

}  // namespace KavoFramWork
