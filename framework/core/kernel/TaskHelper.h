#pragma once

#include <functional>

namespace KavoFramWork {

// The two directions of work between threads: to a thread-pool worker, and back to the main thread.
class TaskHelper {
public:
    // Runs the action once on a worker of the engine's thread pool; a null action is ignored.
    static void DispatchThread(std::function<void()> action);
    // Queues the action for the main thread's next drain; a null action is ignored.
    static void DispatchMainQueue(std::function<void()> action);
};

}  // namespace KavoFramWork
