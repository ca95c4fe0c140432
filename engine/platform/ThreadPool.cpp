/*
 * Worker threads take jobs in order from one queue, whose state is guarded by a single mutex; the
 * jobs themselves run outside that lock. RunBeside also queues its job, but lets the caller
 * compete for it through an atomic flag, so the work is done even if no worker becomes free.
 */
#include "engine/platform/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// A job run beside the caller: taken once, by a worker or by the caller.
struct Beside {
    // The first exchange to find false owns the job; the other side must not run it.
    std::atomic<bool> taken{false};
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;

    void End() {
        std::lock_guard hold(lock);
        done = true;
        ended.notify_all();
    }
    // Runs the job unless a worker has taken it, else waits until that worker has ended it.
    void Settle(const std::function<void()>& job) {
        if (!taken.exchange(true)) {
            job();
            return;
        }
        std::unique_lock hold(lock);
        ended.wait(hold, [this] { return done; });
    }
};

}  // namespace

ThreadPool::ThreadPool(std::size_t workers) {
    // At least one worker, since with none a queued job would never run and WaitIdle would never
    // return.
    for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) {
        m_Workers.emplace_back([this] { WorkerLoop(); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
        m_Jobs.clear();
    }
    m_HasWork.notify_all();
    for (std::thread& worker : m_Workers) {
        worker.join();
    }
}

ThreadPool& ThreadPool::Shared() {
    return Runtime::Current().GetService<ThreadPool>();
}

std::size_t ThreadPool::DefaultWorkerCount() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp then gives 2.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
}

void ThreadPool::Enqueue(std::function<void()> job) {
    if (!job) {
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping) {
            return;
        }
        m_Jobs.push_back(std::move(job));
    }
    m_HasWork.notify_one();
}

void ThreadPool::RunBeside(const std::function<void()>& job, const std::function<void()>& here) {
    auto state = std::make_shared<Beside>();
    // The queued entry can outlive this call, so it shares ownership of the state but only refers
    // to the job, which it may touch only after winning the flag.
    Enqueue([state, &job] {
        if (state->taken.exchange(true)) {
            return;  // the caller ran it: its locals may be gone
        }
        // Reports the end from a destructor, so a job that throws still wakes the caller waiting
        // in Settle.
        struct Ends {
            Beside& state;
            ~Ends() { state.End(); }
        } ends{*state};
        job();
    });
    try {
        here();
    } catch (...) {
        // The job must be settled before the exception leaves, because a worker may still be using
        // the caller's locals.
        state->Settle(job);
        throw;
    }
    state->Settle(job);
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    // Must not be called from a job of this pool: that job counts as running, so the wait would
    // never end.
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && m_Running == 0; });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_Mutex);
            m_HasWork.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            if (m_Stopping) {
                return;
            }
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            // Raised under the same lock as the removal, so WaitIdle can't see an empty queue and
            // no running job while this one is in hand.
            ++m_Running;
        }
        Guard("ThreadPool job", job);
        {
            std::lock_guard lock(m_Mutex);
            --m_Running;
        }
        m_Idle.notify_all();
    }
}

}  // namespace Engine
