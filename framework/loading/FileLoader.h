#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/kernel/CustomQueue.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/loading/FileLoadRequest.h"
#include "framework/loading/TextureLoadRequest.h"

namespace KavoFramWork {

// Reads local files as bytes or textures through two prioritised queues drained by 2 file and
// 5 texture workers; identical pending requests (same loaded URL) are shared and callers abort
// by the path they gave. Main thread only.
class FileLoader final : public SceneSingleton<FileLoader> {
public:
    static constexpr int FileWorkerCount = 2;
    static constexpr int TextureWorkerCount = 5;

    using FileQueue = CustomQueue<std::shared_ptr<FileLoadRequest>>;
    using TextureQueue = CustomQueue<std::shared_ptr<TextureLoadRequest>>;

    // Queues or shares a byte-file request; onFinish gets (request, callbackID).
    std::shared_ptr<FileLoadRequest> LoadFile(const std::string& path, FilePathType pathType,
                                              LoadPriority priority,
                                              const FileLoadRequest::FinishCallback& onFinish,
                                              const FileLoadRequest::ProgressCallback& onProgress = {},
                                              int callbackID = -1);
    // Queues or shares a texture request; onFinish gets (request, callbackID).
    std::shared_ptr<TextureLoadRequest> LoadTexture(
        const std::string& path, FilePathType pathType, LoadPriority priority, bool markNonReadable,
        bool isBundle, const TextureLoadRequest::FinishCallback& onFinish,
        const TextureLoadRequest::ProgressCallback& onProgress = {}, int callbackID = -1,
        int decodeAtLeast = 0);
    // LoadFile of a full path at Normal priority; result gets (true, bytes) or (false, empty).
    void LoadFileAsync(const std::string& fullPath, std::function<void(bool, const Bytes&)> result,
                       const FileLoadRequest::ProgressCallback& progress = {});
    // LoadTexture of a full path; result gets (true, texture) or (false, null).
    void LoadTextureAsync(const std::string& fullPath, std::function<void(bool, Engine::Texture2D*)> result,
                          const TextureLoadRequest::ProgressCallback& progress = {});
    // The same with the path used unchanged as a URL.
    void LoadTextureAsync_Net(const std::string& fullPath,
                              std::function<void(bool, Engine::Texture2D*)> result,
                              const TextureLoadRequest::ProgressCallback& progress = {});
    // Gives up one reference of the first request of that source path (running texture, running
    // file, queued texture, queued file), a texture only when decoded at that scale.
    void AbortLoadRequest(const std::string& srcPath, int decodeAtLeast = 0);

    const FileQueue& GetFileQueue() const { return m_FileLoadQueue; }
    const TextureQueue& GetTextureQueue() const { return m_TextureLoadQueue; }
    const std::vector<std::shared_ptr<TextureLoadRequest>>& GetRunningTextures() const {
        return m_CurrentTextureLoadRequestList;
    }

protected:
    void OnInit() override;

private:
    template <class Q, class R>
    static void Enqueue(Q& queue, const std::shared_ptr<R>& request);
    template <class L, class Q, class R>
    static auto FindShared(const L& running, const Q& queue, const R& wanted);
    // The running or queued request of the same file (a texture: decoded at the same scale) with
    // the callbacks added (restored when it was aborted, else with one more reference), or the new
    // request queued with them.
    template <class L, class Q, class R, class F, class P>
    static std::shared_ptr<R> ShareOrEnqueue(const L& running, Q& queue, const std::shared_ptr<R>& request,
                                             const F& onFinish, const P& onProgress, int callbackID);
    // The next queued request that was not aborted, or null; aborted ones are dropped.
    template <class Q>
    static auto NextLiveRequest(Q& queue) {
        auto request = queue.Dequeue();
        while (request && request->isAbort()) {
            request = queue.Dequeue();
        }
        return request;
    }
    void LoadTextureAsyncAs(const std::string& fullPath, FilePathType pathType,
                            std::function<void(bool, Engine::Texture2D*)> result,
                            const TextureLoadRequest::ProgressCallback& progress);
    Engine::Routine FileLoadProcess();
    Engine::Routine TextureLoadProcess();
    static Engine::Routine LoadTextureBundle(std::shared_ptr<TextureLoadRequest> request,
                                             std::shared_ptr<Engine::Ref<Engine::Texture2D>> texture,
                                             std::shared_ptr<std::optional<std::string>> error);
    static Engine::Routine LoadTextureWeb(std::shared_ptr<TextureLoadRequest> request,
                                          std::shared_ptr<Engine::Ref<Engine::Texture2D>> texture,
                                          std::shared_ptr<std::optional<std::string>> error);

    FileQueue m_FileLoadQueue;
    TextureQueue m_TextureLoadQueue;
    std::vector<std::shared_ptr<FileLoadRequest>> m_CurrentFileLoadRequestList;
    std::vector<std::shared_ptr<TextureLoadRequest>> m_CurrentTextureLoadRequestList;
    bool m_Use_WebRequest_LoadSandboxTextureFile = true;
};

}  // namespace KavoFramWork
