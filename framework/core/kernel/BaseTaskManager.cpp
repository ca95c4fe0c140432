/*
 * Moves work from callers to one worker thread and its results back to the main thread. AddTask
 * fills the task queue, WorkerLoop takes tasks from its front, and each finished task is posted to
 * a second queue that Update empties. Each queue has its own lock, and the task lock also guards
 * the running task and its name.
 */
#include "framework/core/kernel/BaseTaskManager.h"

#include <pthread.h>

#include <chrono>
#include <exception>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/core/kernel/GenericTask.h"

namespace KavoFramWork {

namespace {
constexpr auto kIdlePoll = std::chrono::milliseconds(70);
}  // namespace

BaseTaskManager::~BaseTaskManager() {
    StopWorker();
}

void BaseTaskManager::AddTask(std::shared_ptr<Task> task) {
    if (!task) {
        return;
    }
    {
        std::lock_guard lock(m_TaskQueueLock);
        if (!m_IsInit) {
            m_IsInit = true;
            // The new worker blocks on the lock held here until the task below is queued, so it
            // finds work on its first pass.
            StartWorker();
        }
        m_TaskQueue.push_back(std::move(task));
    }
    m_TaskAdded.notify_one();
}

void BaseTaskManager::AddTask(std::function<void()> run, std::function<void()> finish) {
    if (!run) {
        return;
    }
    AddTask(std::make_shared<GenericTask>(std::move(run), std::move(finish)));
}

void BaseTaskManager::DispatchMainLoop(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(m_MainLoopQueueLock);
    m_MainDispatchQueue.push_back(std::move(action));
}

int BaseTaskManager::GetTaskQueueCount() const {
    std::lock_guard lock(m_TaskQueueLock);
    return static_cast<int>(m_TaskQueue.size());
}

std::string BaseTaskManager::GetCurrentRunningTaskName() const {
    std::lock_guard lock(m_TaskQueueLock);
    return m_CurrentRunningTaskName;
}

void BaseTaskManager::Awake() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
}

void BaseTaskManager::OnDestroy() {
    StopWorker();
}

void BaseTaskManager::Update() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(m_MainLoopQueueLock);
            if (m_MainDispatchQueue.empty()) {
                return;
            }
            // The action is moved out and the lock released before the call, so an action may
            // itself call DispatchMainLoop; what it adds runs in this same loop.
            action = std::move(m_MainDispatchQueue.front());
            m_MainDispatchQueue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("BaseTaskManager: a finish action failed: ") + e.what());
            // The failed action is already off the queue; those behind it wait for the next
            // Update.
            return;
        } catch (...) {
            Engine::Log::Error("BaseTaskManager: a finish action failed");
            return;
        }
    }
}

// Called with the task lock held.
void BaseTaskManager::StartWorker() {
    std::string name = GetThreadName();
    // Must be set before the thread exists, or WorkerLoop could see false and return at once.
    m_Start = true;
    m_RunThread = std::thread([this] { WorkerLoop(); });
    if (!name.empty()) {
        // Thread names are limited to 15 characters.
        pthread_setname_np(m_RunThread.native_handle(), name.substr(0, 15).c_str());
    }
}

void BaseTaskManager::WorkerLoop() {
    while (m_Start) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock(m_TaskQueueLock);
            if (m_TaskQueue.empty()) {
                m_CurrentRunningTask.reset();
                m_CurrentRunningTaskName.clear();
                // The time limit matters at shutdown: a worker that read m_Start just before it
                // was cleared can miss the notify, yet wakes after about 70 ms and leaves.
                m_TaskAdded.wait_for(lock, kIdlePoll);
                continue;
            }
            task = std::move(m_TaskQueue.front());
            m_TaskQueue.pop_front();
            m_CurrentRunningTask = task;
            m_CurrentRunningTaskName = task->Name();
        }
        try {
            task->Run();
        } catch (const std::exception& e) {
            Engine::Log::Error("BaseTaskManager: task " + task->Name() + " failed: " + e.what());
        } catch (...) {
            Engine::Log::Error("BaseTaskManager: task " + task->Name() + " failed");
        }
        // Posted even when Run threw. The captured pointer keeps the task alive until the main
        // thread has called OnFinish.
        DispatchMainLoop([task] { task->OnFinish(-1.0f); });
        std::lock_guard lock(m_TaskQueueLock);
        m_CurrentRunningTask.reset();
        m_CurrentRunningTaskName.clear();
    }
}

void BaseTaskManager::StopWorker() {
    {
        std::lock_guard lock(m_TaskQueueLock);
        m_Start = false;
        // The lock keeps the worker from resetting this pointer during the call.
        if (m_CurrentRunningTask) {
            m_CurrentRunningTask->ForceStop();
        }
    }
    m_TaskAdded.notify_all();
    // False when no worker was started or it was already joined, so OnDestroy and the destructor
    // can both come here. Tasks still queued are not run.
    if (m_RunThread.joinable()) {
        m_RunThread.join();
    }
}

}  // namespace KavoFramWork
