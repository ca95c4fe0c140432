/*
 * Runs file and texture loads through two queues, each served by a fixed number of worker
 * routines. A load call builds a request, then either joins an equal one that is running or
 * waiting, or queues its own by priority. A worker lists its request as running, polls the web
 * request or bundle load frame by frame, takes the request off the list and calls OnFinish with
 * the result or an error. Aborts do not interrupt a worker: it polls the request's abort state and
 * then discards what was loaded.
 */
#include "framework/loading/FileLoader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/YieldInstruction.h"

namespace KavoFramWork {

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string LocalPath(const std::string& filePath) {
    return filePath.starts_with(kFileScheme) ? filePath.substr(kFileScheme.size()) : filePath;
}

template <class R>
bool SameSource(const std::shared_ptr<R>& request, const std::string& srcPath) {
    return request->srcPath() == srcPath;
}

// Loads that one request serves: of one file, and textures decoded at one scale.
bool SameLoad(const FileLoadRequest& a, const FileLoadRequest& b) {
    return a.filePath() == b.filePath();
}

bool SameLoad(const TextureLoadRequest& a, const TextureLoadRequest& b) {
    // The decode size is part of the match, because a caller asking for another size must not be
    // given a texture decoded for this one.
    return a.filePath() == b.filePath() && a.decodeAtLeast() == b.decodeAtLeast();
}

}  // namespace

void FileLoader::OnInit() {
    // A worker handles one request at a time, so the two worker counts cap how many files and
    // textures load at once.
    for (int i = 0; i < FileWorkerCount; ++i) {
        StartRoutine(FileLoadProcess());
    }
    for (int i = 0; i < TextureWorkerCount; ++i) {
        StartRoutine(TextureLoadProcess());
    }
}

template <class Q, class R>
void FileLoader::Enqueue(Q& queue, const std::shared_ptr<R>& request) {
    if (!request) {
        return;
    }
    switch (request->priority()) {
        case LoadPriority::High:
            // A High request goes ahead of the first waiting one whose priority value is 0 or
            // less, and so behind earlier positive ones: with 2, 1, 0, 0 waiting it lands at index
            // 2.
            for (std::size_t i = 0; i < queue.Count(); ++i) {
                if (static_cast<int>(queue[i]->priority()) <= 0) {
                    queue.Insert(i, request);
                    return;
                }
            }
            queue.Enqueue(request);
            return;
        case LoadPriority::Top:
        case LoadPriority::Independent:
        case LoadPriority::Immediate:
            // Each of these goes to the very front, so of two such requests the later one stands
            // ahead of the earlier.
            queue.InsertToFirst(request);
            return;
        default:
            queue.Enqueue(request);
            return;
    }
}

template <class L, class Q, class R>
auto FileLoader::FindShared(const L& running, const Q& queue, const R& wanted) {
    auto same = [&](const auto& request) { return SameLoad(*request, wanted); };
    auto found = std::find_if(running.begin(), running.end(), same);
    // Running requests are preferred; the queue is searched only when none matches, and its null
    // result then means that nothing can be shared.
    return found != running.end() ? *found : queue.Find(same);
}

template <class L, class Q, class R, class F, class P>
std::shared_ptr<R> FileLoader::ShareOrEnqueue(const L& running, Q& queue, const std::shared_ptr<R>& request,
                                              const F& onFinish, const P& onProgress, int callbackID) {
    // When a match exists the request passed in is dropped unqueued, so callers must keep the
    // returned pointer and not assume it is a new request.
    if (auto shared = FindShared(running, queue, *request)) {
        // An aborted request that is still listed or queued is revived instead of loaded a second
        // time; Restore takes the place of the reference increment that a live request gets.
        shared->isAbort() ? shared->Restore() : shared->IncreaseReferenceCount();
        shared->AddCallbackListener(onFinish, onProgress, callbackID);
        return shared;
    }
    request->AddCallbackListener(onFinish, onProgress, callbackID);
    Enqueue(queue, request);
    return request;
}

std::shared_ptr<FileLoadRequest> FileLoader::LoadFile(const std::string& path, FilePathType pathType,
                                                      LoadPriority priority,
                                                      const FileLoadRequest::FinishCallback& onFinish,
                                                      const FileLoadRequest::ProgressCallback& onProgress,
                                                      int callbackID) {
    auto request = std::make_shared<FileLoadRequest>(path, pathType, priority);
    return ShareOrEnqueue(m_CurrentFileLoadRequestList, m_FileLoadQueue, request, onFinish, onProgress,
                          callbackID);
}

std::shared_ptr<TextureLoadRequest> FileLoader::LoadTexture(
    const std::string& path, FilePathType pathType, LoadPriority priority, bool markNonReadable,
    bool isBundle, const TextureLoadRequest::FinishCallback& onFinish,
    const TextureLoadRequest::ProgressCallback& onProgress, int callbackID, int decodeAtLeast) {
    // With the web-request switch off, a url_Persistent_full texture is requested as
    // Persistent_full and the request gets false for its web argument; in all other cases the path
    // type is kept and the argument is true.
    bool direct = pathType == FilePathType::url_Persistent_full && !m_Use_WebRequest_LoadSandboxTextureFile;
    auto request =
        std::make_shared<TextureLoadRequest>(path, direct ? FilePathType::Persistent_full : pathType,
                                             priority, markNonReadable, isBundle, !direct, decodeAtLeast);
    return ShareOrEnqueue(m_CurrentTextureLoadRequestList, m_TextureLoadQueue, request, onFinish, onProgress,
                          callbackID);
}

void FileLoader::LoadFileAsync(const std::string& fullPath, std::function<void(bool, const Bytes&)> result,
                               const FileLoadRequest::ProgressCallback& progress) {
    auto onFinish =
        FileLoadRequest::FinishCallback::From([result](const std::shared_ptr<FileLoadRequest>& request, int) {
            if (!result) {
                return;
            }
            // An empty file counts as a failure here, even when the request finished without an
            // error.
            bool ok = request->isDone() && !request->bytes().empty() && !request->error();
            result(ok, ok ? request->bytes() : Bytes{});
        });
    LoadFile(fullPath, FilePathType::url_Persistent_full, LoadPriority::Normal, onFinish, progress, -1);
}

void FileLoader::LoadTextureAsync(const std::string& fullPath,
                                  std::function<void(bool, Engine::Texture2D*)> result,
                                  const TextureLoadRequest::ProgressCallback& progress) {
    LoadTextureAsyncAs(fullPath, FilePathType::url_Persistent_full, std::move(result), progress);
}

void FileLoader::LoadTextureAsync_Net(const std::string& fullPath,
                                      std::function<void(bool, Engine::Texture2D*)> result,
                                      const TextureLoadRequest::ProgressCallback& progress) {
    // Passing Persistent_full keeps this load out of the path-type rewrite in LoadTexture, which
    // looks only for url_Persistent_full.
    LoadTextureAsyncAs(fullPath, FilePathType::Persistent_full, std::move(result), progress);
}

void FileLoader::LoadTextureAsyncAs(const std::string& fullPath, FilePathType pathType,
                                    std::function<void(bool, Engine::Texture2D*)> result,
                                    const TextureLoadRequest::ProgressCallback& progress) {
    auto onFinish = TextureLoadRequest::FinishCallback::From(
        [result](const std::shared_ptr<TextureLoadRequest>& request, int) {
            if (!result) {
                return;
            }
            bool ok = request->isDone() && request->texture() != nullptr && !request->error();
            result(ok, ok ? request->texture() : nullptr);
        });
    // The texture is requested as non-readable, so callers of the async variants can draw it but
    // not read its pixels on the CPU.
    LoadTexture(fullPath, pathType, LoadPriority::Normal, true, false, onFinish, progress, -1);
}

// Aborts at most one request per call, trying running textures, running files, queued textures and
// queued files in that order. Matching uses the source path the caller gave, not the resolved file
// path, and the decode size counts for textures only.
void FileLoader::AbortLoadRequest(const std::string& srcPath, int decodeAtLeast) {
    if (srcPath.empty()) {
        return;
    }
    auto same = [&](const auto& request) { return SameSource(request, srcPath); };
    auto sameTexture = [&](const std::shared_ptr<TextureLoadRequest>& request) {
        return same(request) && request->decodeAtLeast() == decodeAtLeast;
    };
    auto texture = std::find_if(m_CurrentTextureLoadRequestList.begin(),
                                m_CurrentTextureLoadRequestList.end(), sameTexture);
    if (texture != m_CurrentTextureLoadRequestList.end()) {
        (*texture)->Abort();
        return;
    }
    auto file = std::find_if(m_CurrentFileLoadRequestList.begin(), m_CurrentFileLoadRequestList.end(), same);
    if (file != m_CurrentFileLoadRequestList.end()) {
        (*file)->Abort();
        return;
    }
    if (auto queued = m_TextureLoadQueue.Find(sameTexture)) {
        queued->Abort();
        return;
    }
    if (auto queued = m_FileLoadQueue.Find(same)) {
        queued->Abort();
    }
}

Engine::Routine FileLoader::FileLoadProcess() {
    while (true) {
        std::shared_ptr<FileLoadRequest> request = NextLiveRequest(m_FileLoadQueue);
        if (!request) {
            // Waiting a frame when idle is essential: without it this endless loop would never
            // give control back to the main thread.
            co_await Engine::NextFrame{};
            continue;
        }
        // From here until the erase below, LoadFile can join the request and AbortLoadRequest can
        // find it through this list.
        m_CurrentFileLoadRequestList.push_back(request);
        request->OnStart();
        auto web = Engine::WebRequest::Get(request->filePath());
        web->Send();
        while (!web->IsDone()) {
            co_await Engine::NextFrame{};
            // Checked again after the wait, so no progress is reported for a request that finished
            // or was aborted during that frame.
            if (web->IsDone() || request->isAbort()) {
                break;
            }
            request->OnTick(web->GetProgress());
        }
        Bytes bytes;
        std::optional<std::string> error;
        // An abort discards the bytes even if the download succeeded. The web error is kept when
        // the download itself failed; otherwise the text is "www aborted".
        if (request->isAbort() || !web->IsSuccess()) {
            error = web->IsDone() && !web->IsSuccess() ? web->GetError() : std::string("www aborted");
        } else {
            bytes = web->GetBytes();
        }
        web.reset();
        // The request leaves the running list before its callbacks run, so a callback that loads
        // the same file again does not join a request that is already finished.
        std::erase(m_CurrentFileLoadRequestList, request);
        request->OnFinish(std::move(bytes), std::move(error));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine FileLoader::TextureLoadProcess() {
    while (true) {
        std::shared_ptr<TextureLoadRequest> request = NextLiveRequest(m_TextureLoadQueue);
        if (!request) {
            co_await Engine::NextFrame{};
            continue;
        }
        m_CurrentTextureLoadRequestList.push_back(request);
        // The nested routines return no value, so they write their outcome into these two shared
        // boxes, which stay alive across the waits.
        auto texture = std::make_shared<Engine::Ref<Engine::Texture2D>>();
        auto error = std::make_shared<std::optional<std::string>>();
        if (request->isBundle()) {
            co_await LoadTextureBundle(request, texture, error);
        } else {
            co_await LoadTextureWeb(request, texture, error);
        }
        std::erase(m_CurrentTextureLoadRequestList, request);
        if (Engine::Texture2D* loaded = texture->Get(); loaded != nullptr && request->markNonReadable()) {
            loaded->MakeNoLongerReadable();  // drawn only: no CPU copy of its pixels
        }
        request->OnFinish(*texture, *error);
        co_await Engine::NextFrame{};
    }
}

Engine::Routine FileLoader::LoadTextureWeb(std::shared_ptr<TextureLoadRequest> request,
                                           std::shared_ptr<Engine::Ref<Engine::Texture2D>> texture,
                                           std::shared_ptr<std::optional<std::string>> error) {
    auto web = Engine::WebRequest::GetTexture(request->filePath(), request->decodeAtLeast());
    request->OnStart();
    web->Send();
    while (!web->IsDone()) {
        co_await Engine::NextFrame{};
        if (web->IsDone() || request->isAbort()) {
            break;
        }
        request->OnTick(web->GetProgress());
    }
    // A web request that is still running does not count as failed, so an abort halfway gets the
    // "Request aborted" text.
    bool failed = web->IsDone() && !web->IsSuccess();
    if (request->isAbort()) {
        *error = failed ? web->GetError() : std::string("Request aborted");
        Engine::Object::Destroy(web->GetTextureResult().Get());  // decoded in the frame of the abort
    } else if (!failed) {
        *texture = web->GetTextureResult();
    } else {
        *error = web->GetError();
    }
}

Engine::Routine FileLoader::LoadTextureBundle(std::shared_ptr<TextureLoadRequest> request,
                                              std::shared_ptr<Engine::Ref<Engine::Texture2D>> texture,
                                              std::shared_ptr<std::optional<std::string>> error) {
    // The bundle loader takes a plain file path, so a file scheme is cut off first.
    auto load = Engine::AssetBundle::LoadFromFileAsync(LocalPath(request->filePath()));
    request->OnStart();
    while (!load->IsDone() && !request->isAbort()) {
        request->OnTick(load->GetProgress());
        co_await Engine::NextFrame{};
    }
    // The bundle load is not cancelled on abort: the routine waits for it to end and then unloads
    // the bundle, which would otherwise stay loaded with nobody to release it.
    if (request->isAbort()) {
        *error = "Texture AssetBundle Load Abort!";
        // A named wait: g++ 12 destroys a non-trivial temporary operand of co_await twice.
        Engine::WaitUntil loadDone{[load] { return load->IsDone(); }};
        co_await loadDone;
        if (Engine::AssetBundle* bundle = load->GetAssetBundle()) {
            bundle->Unload(true);
        }
        co_return;
    }
    Engine::Ref<Engine::AssetBundle> bundle = load->GetAssetBundle();
    if (!bundle) {
        *error = "Texture AssetBundle Load Error!";
        co_return;
    }
    auto asset = bundle->LoadAssetAsync<Engine::Texture2D>(request->textureName());
    co_await asset;
    // The abort state is read again because it may have changed during the asset load, and the
    // bundle reference is tested again because the bundle may have gone in the meantime.
    if (request->isAbort()) {
        *error = "Texture AssetBundle Load Abort!";
        if (bundle) {
            bundle->Unload(true);
        }
        co_return;
    }
    *texture = asset->GetAsset<Engine::Texture2D>();
    if (bundle) {
        // False here, unlike the true on the abort paths, lets the texture just handed out outlive
        // its bundle.
        bundle->Unload(false);
    }
}

}  // namespace KavoFramWork
