#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "framework/core/kernel/Task.h"

namespace KavoFramWork {

// A component with one worker thread that runs queued tasks one after the other and reports each
// finish on the main thread, in its per-frame drain. The worker is made on the first AddTask and
// joined when the component is destroyed.
class BaseTaskManager : public Engine::Behaviour {
public:
    class GenericTask;

    ~BaseTaskManager() override;

    // Queues the task (null is ignored); makes the worker on first use. Any thread.
    void AddTask(std::shared_ptr<Task> task);
    // Wraps the two actions in a GenericTask and queues it; a null run action is ignored.
    void AddTask(std::function<void()> run, std::function<void()> finish);
    // Queues an action for the main thread's next drain; a null action is ignored. Any thread.
    void DispatchMainLoop(std::function<void()> action);
    // How many tasks wait. Any thread.
    int GetTaskQueueCount() const;
    // The name of the running task, empty when none runs. Any thread.
    std::string GetCurrentRunningTaskName() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The worker thread's name; empty in the base.
    virtual std::string GetThreadName() const { return {}; }
    void Update() override;

private:
    void StartWorker();
    void WorkerLoop();
    void StopWorker();

    std::deque<std::shared_ptr<Task>> m_TaskQueue;
    mutable std::mutex m_TaskQueueLock;
    std::condition_variable m_TaskAdded;
    std::deque<std::function<void()>> m_MainDispatchQueue;
    std::mutex m_MainLoopQueueLock;
    std::thread m_RunThread;
    bool m_IsInit = false;
    std::atomic<bool> m_Start{false};
    std::shared_ptr<Task> m_CurrentRunningTask;
    std::string m_CurrentRunningTaskName;
};

}  // namespace KavoFramWork
