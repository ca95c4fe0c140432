#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/persistence/FileWriteRequest.h"

namespace KavoFramWork {

// Takes file writes off the caller's path: queued writes are carried out one per frame on the
// main thread, or on a background thread whose finish callbacks come back through MainLoop.
// A flush writes everything still queued at once (the pause and quit save does this).
class FileWriter final : public SceneSingleton<FileWriter> {
public:
    using Request = std::shared_ptr<FileWriteRequest>;

    // Queues a write with the unchanged-content skip on.
    void WriteFile(const std::string& path, Bytes bytes, const FileWriteRequest::FinishListener& callback) {
        WriteFile(path, std::move(bytes), true, callback);
    }
    // Queues a write for the per-frame writer; returns the request.
    Request WriteFile(const std::string& path, Bytes bytes, bool useTempFile,
                      const FileWriteRequest::FinishListener& callback);
    // Writes at once, without a request; nothing for an empty path.
    void WriteFileImmediate(const std::string& path, const Bytes& bytes, bool useTempFile = true);
    // Queues a write for the background thread (started on first use); returns the request.
    Request WriteFileAsync(const std::string& path, Bytes bytes,
                           const FileWriteRequest::FinishListener& callback);
    // Writes every queued request now; the callbacks run only with callFinishEvent.
    void FlushWriteProcess(bool callFinishEvent);

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    static void Write(const FileWriteRequest& request, bool useTempFile);
    Engine::Routine WriteRoutine();
    void AsyncWriteProcess();

    std::deque<Request> m_WriteRequestQueue;
    std::deque<Request> m_AsyncWriteRequestQueue;
    std::mutex m_Lock_AsyncWriteRequestQueue;
    std::condition_variable m_AsyncWake;
    std::atomic<bool> m_IsWriteThreadStart{false};
    // The thread is writing a request it took (guarded by the queue's lock).
    bool m_IsAsyncWriting = false;
    bool m_IsAsyncWriteProcessInit = false;
    std::thread m_WriteThread;
};

}  // namespace KavoFramWork
