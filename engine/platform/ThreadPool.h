#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// A fixed set of worker threads that run queued jobs. A failing job is logged; the pool goes on.
// Destruction finishes the running jobs, drops the queued ones and joins the workers.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t workers = DefaultWorkerCount());
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The pool of the running engine.
    static ThreadPool& Shared();
    static std::size_t DefaultWorkerCount();

    void Enqueue(std::function<void()> job);
    // Runs the job on a worker while the caller runs `here`, and returns once both have run; the
    // caller runs the job itself when no worker has taken it by then (every worker busy), so it
    // never waits on the queue. The job may use the caller's locals.
    void RunBeside(const std::function<void()>& job, const std::function<void()>& here);
    // Blocks until every queued and running job has finished.
    void WaitIdle();
    std::size_t GetWorkerCount() const { return m_Workers.size(); }

private:
    void WorkerLoop();

    std::mutex m_Mutex;
    std::condition_variable m_HasWork;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Workers;
    std::size_t m_Running = 0;
    bool m_Stopping = false;
};

}  // namespace Engine
