#pragma once

#include <mutex>
#include <string>

#include "framework/core/kernel/Action.h"

namespace KavoFramWork {

// A unit of work for a task manager's worker thread: Run on the worker, OnFinish on the main thread.
class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The short name of the task's own class.
    virtual std::string Name() const;
    virtual void Start() = 0;
    // The work; runs on the worker thread.
    virtual void Run() = 0;
    // Stores the cost time, marks the task completed and raises onComplete unless force-stopped.
    virtual void OnFinish(float costTime);
    // Drops the onComplete subscribers and marks the task disposed.
    virtual void Dispose();
    // Suppresses onComplete; a Run under way goes on. Any thread.
    virtual void ForceStop();

    bool IsCompleted() const { return m_IsCompleted; }
    bool IsForceStop() const;
    bool IsDisposed() const { return m_IsDisposed; }
    float CostTime() const { return m_CostTime; }

    // Raised with the task when it has finished and was not force-stopped.
    Action<Task*> onComplete;

protected:
    Task() = default;

private:
    float m_CostTime = -1.0f;
    bool m_IsCompleted = false;
    bool m_IsForceStop = false;
    mutable std::mutex m_Lock_ForceStop;
    bool m_IsDisposed = false;
};

}  // namespace KavoFramWork
