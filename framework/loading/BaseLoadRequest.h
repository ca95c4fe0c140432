#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/FilePathType.h"
#include "framework/loading/LoadPriority.h"

namespace KavoFramWork {

// Base of the file loader's requests (T is the concrete request): the path given and the URL
// loaded, priority, state, error, the reference count that decides when an abort takes effect
// and the callbacks of every caller sharing it. Main thread only.
template <class T>
class BaseLoadRequest : public std::enable_shared_from_this<T> {
public:
    using FinishCallback = Delegate<std::shared_ptr<T>, int>;
    using ProgressCallback = Delegate<float>;

    struct CallbackInfo {
        FinishCallback finishCallback;
        ProgressCallback progressCallback;
        int callbackID = 0;
    };

    virtual ~BaseLoadRequest() = default;

    // The loaded URL or path follows from the path and its type.
    BaseLoadRequest(std::string path, FilePathType pathType, LoadPriority priority)
        : m_SrcPath(std::move(path)), m_FilePath(FilePathOf(m_SrcPath, pathType)), m_Priority(priority) {}

    const std::string& srcPath() const { return m_SrcPath; }
    const std::string& filePath() const { return m_FilePath; }
    LoadPriority priority() const { return m_Priority; }
    bool isDone() const { return m_IsDone; }
    // The error text; none on success.
    const std::optional<std::string>& error() const { return m_Error; }
    bool isAbort() const { return m_IsAbort; }
    int referenceCount() const { return m_ReferenceCount; }
    std::size_t CallbackCount() const { return m_CallbackList.size(); }

    // The URL or path loaded for a path of that type.
    static std::string FilePathOf(const std::string& path, FilePathType pathType) {
        switch (pathType) {
            case FilePathType::url_PackagedAssets_sub:
                return FileUtil::GetPackagedAssetsUrl() + path;
            case FilePathType::url_Persistent_sub:
                return "file://" + Engine::Application::GetPersistentDataPath() + "/" + path;
            case FilePathType::url_Persistent_full:
            case FilePathType::url_Persistent_full_force:
                return "file://" + path;
            default:
                return path;
        }
    }

    // Adds a caller's callbacks unless that triple is listed; nothing for two nulls.
    void AddCallbackListener(const FinishCallback& onFinish, const ProgressCallback& onProgress,
                             int callbackID) {
        if (!onFinish && !onProgress) {
            return;
        }
        bool listed =
            std::any_of(m_CallbackList.begin(), m_CallbackList.end(), [&](const CallbackInfo& info) {
                return info.finishCallback == onFinish && info.progressCallback == onProgress &&
                       info.callbackID == callbackID;
            });
        if (!listed) {
            m_CallbackList.push_back(CallbackInfo{onFinish, onProgress, callbackID});
        }
    }
    // The load starts: start time taken, progress 0.
    void OnStart() {
        m_StartTime = Engine::Time::GetTime();
        m_LastProgress = 0.0f;
    }
    // Once per frame while it runs: a greater progress is reported.
    void OnTick(float progress) {
        if (m_IsAbort || m_IsDone) {
            return;
        }
        float previous = m_LastProgress;
        m_LastProgress = progress;
        if (progress > previous) {
            CallOnProgress(progress, false);
        }
    }
    // Calls every progress callback, unless ignoreIfSame and the value equals the last one.
    void CallOnProgress(float progress, bool ignoreIfSame) {
        if (ignoreIfSame && Engine::Mathf::Approximately(progress, m_LastProgress)) {
            return;
        }
        for (std::size_t i = 0; i < m_CallbackList.size(); ++i) {
            ProgressCallback callback = m_CallbackList[i].progressCallback;
            if (callback) {
                Guarded([&] { callback(progress); });
            }
        }
    }
    // Calls every finish callback with the request and the caller's id.
    void CallOnFinish() {
        std::shared_ptr<T> self = this->shared_from_this();
        std::vector<CallbackInfo> callbacks = m_CallbackList;
        for (const CallbackInfo& info : callbacks) {
            if (info.finishCallback) {
                Guarded([&] { info.finishCallback(self, info.callbackID); });
            }
        }
    }
    // Gives up one reference; at 0 or below it is aborted (the count is not clamped).
    void Abort() {
        --m_ReferenceCount;
        if (m_ReferenceCount <= 0) {
            m_IsAbort = true;
        }
    }
    // Takes one more reference.
    void IncreaseReferenceCount() { ++m_ReferenceCount; }
    // Revives an aborted request; a count of 0 or below becomes 1.
    void Restore() {
        m_IsAbort = false;
        if (m_ReferenceCount <= 0) {
            m_ReferenceCount = 1;
        }
    }

protected:
    // Stores the end state.
    void SetFinished(std::optional<std::string> error) {
        m_IsDone = true;
        m_Error = std::move(error);
    }
    // Stores the end state and, unless aborted, reports full progress on success and the finish.
    void Complete(std::optional<std::string> error) {
        bool success = !error;
        SetFinished(std::move(error));
        if (isAbort()) {
            return;
        }
        if (success) {
            CallOnProgress(1.0f, true);
        }
        CallOnFinish();
    }

private:
    template <class F>
    static void Guarded(F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("BaseLoadRequest: a callback failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("BaseLoadRequest: a callback failed");
        }
    }

    std::string m_SrcPath;
    std::string m_FilePath;
    LoadPriority m_Priority;
    bool m_IsDone = false;
    std::optional<std::string> m_Error;
    bool m_IsAbort = false;
    float m_StartTime = 0.0f;
    float m_LastProgress = 0.0f;
    int m_ReferenceCount = 1;
    std::vector<CallbackInfo> m_CallbackList;
};

}  // namespace KavoFramWork
