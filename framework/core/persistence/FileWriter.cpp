/*
 * Carries file writes from two queues to FileUtil. WriteFile fills a queue without a lock, which
 * the per-frame routine and the flush empty, so it belongs to the main thread. WriteFileAsync
 * fills a second one, shared with a background thread under a mutex and a condition variable. The
 * flush drains the main-thread queue first, then the shared one. OnDestroy stops and joins the
 * thread without draining, so a flush must come earlier for requests still queued.
 */
#include "framework/core/persistence/FileWriter.h"

#include "framework/core/kernel/MainLoop.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

void FileWriter::OnInit() {
    StartRoutine(WriteRoutine());
}

void FileWriter::OnDestroy() {
    // The flag falls before the wake so that the woken thread sees it. The join is needed because
    // destroying a joinable std::thread ends the program.
    m_IsWriteThreadStart = false;
    m_AsyncWake.notify_all();
    if (m_WriteThread.joinable()) {
        m_WriteThread.join();
    }
}

void FileWriter::Write(const FileWriteRequest& request, bool useTempFile) {
    if (!request.filePath().empty()) {
        FileUtil::WriteAllBytes(request.filePath(), request.bytes(), useTempFile);
    }
}

FileWriter::Request FileWriter::WriteFile(const std::string& path, Bytes bytes, bool useTempFile,
                                          const FileWriteRequest::FinishListener& callback) {
    auto request = std::make_shared<FileWriteRequest>(path, std::move(bytes), useTempFile);
    request->AddFinishListener(callback);
    m_WriteRequestQueue.push_back(request);
    return request;
}

void FileWriter::WriteFileImmediate(const std::string& path, const Bytes& bytes, bool useTempFile) {
    if (!path.empty()) {
        FileUtil::WriteAllBytes(path, bytes, useTempFile);
    }
}

FileWriter::Request FileWriter::WriteFileAsync(const std::string& path, Bytes bytes,
                                               const FileWriteRequest::FinishListener& callback) {
    auto request = std::make_shared<FileWriteRequest>(path, std::move(bytes), false);
    request->AddFinishListener(callback);
    if (!m_IsAsyncWriteProcessInit) {
        m_IsAsyncWriteProcessInit = true;
        // Set before the thread starts, or its loop could find the flag false and end at once.
        m_IsWriteThreadStart = true;
        m_WriteThread = std::thread([this] { AsyncWriteProcess(); });
    }
    {
        std::lock_guard lock(m_Lock_AsyncWriteRequestQueue);
        m_AsyncWriteRequestQueue.push_back(request);
    }
    m_AsyncWake.notify_one();
    return request;
}

void FileWriter::FlushWriteProcess(bool callFinishEvent) {
    while (!m_WriteRequestQueue.empty()) {
        Request request = m_WriteRequestQueue.front();
        m_WriteRequestQueue.pop_front();
        Write(*request, true);
        if (callFinishEvent) {
            request->OnFinish();
        }
    }
    // A request the thread is writing now ends first, so that a later write of the same path
    // never lands before it.
    std::unique_lock lock(m_Lock_AsyncWriteRequestQueue);
    m_AsyncWake.wait(lock, [this] { return !m_IsAsyncWriting; });
    // The lock stays held through this loop, so the thread cannot take a request in between.
    while (!m_AsyncWriteRequestQueue.empty()) {
        Request request = m_AsyncWriteRequestQueue.front();
        m_AsyncWriteRequestQueue.pop_front();
        Write(*request, true);
        if (callFinishEvent) {
            request->OnFinish();
        }
    }
}

Engine::Routine FileWriter::WriteRoutine() {
    while (true) {
        if (!m_WriteRequestQueue.empty()) {
            Request request = m_WriteRequestQueue.front();
            m_WriteRequestQueue.pop_front();
            Write(*request, request->useTempFile());
            request->OnFinish();
        }
        // Awaited even for an empty queue, or the loop would never give the frame back. Five
        // queued requests take five frames.
        co_await Engine::NextFrame{};
    }
}

// The thread writes atomically like every other whole-file write; its finish callbacks run on
// the main thread.
void FileWriter::AsyncWriteProcess() {
    while (m_IsWriteThreadStart) {
        Request request;
        {
            std::unique_lock lock(m_Lock_AsyncWriteRequestQueue);
            // The time limit bounds the delay to about 50 ms if a wake is missed, as OnDestroy
            // clears the flag without taking the lock.
            m_AsyncWake.wait_for(lock, std::chrono::milliseconds(50), [this] {
                return !m_AsyncWriteRequestQueue.empty() || !m_IsWriteThreadStart;
            });
            if (m_AsyncWriteRequestQueue.empty()) {
                continue;
            }
            request = m_AsyncWriteRequestQueue.front();
            m_AsyncWriteRequestQueue.pop_front();
            // Set under the same lock as the pop, so a flush cannot find the request neither
            // queued nor being written.
            m_IsAsyncWriting = true;
        }
        Write(*request, false);
        {
            std::lock_guard lock(m_Lock_AsyncWriteRequestQueue);
            m_IsAsyncWriting = false;
        }
        m_AsyncWake.notify_all();
        MainLoop::DispatchMainQueue([request] { request->OnFinish(); });
    }
}

}  // namespace KavoFramWork
