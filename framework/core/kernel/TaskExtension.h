#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "framework/core/kernel/Task.h"

namespace KavoFramWork {

// Helpers around tasks.
class TaskExtension {
public:
    // Waits on the shared routine host until the task has completed, then disposes it and calls
    // the action; a null task is ignored. Main thread only.
    static void DisposeOnComplete(std::shared_ptr<Task> task, std::function<void()> disposeAction);

private:
    static Engine::Routine DisposeRoutine(std::shared_ptr<Task> task, std::function<void()> disposeAction);
};

}  // namespace KavoFramWork
