#include "framework/core/kernel/TaskExtension.h"

#include "framework/core/kernel/RoutineController.h"

namespace KavoFramWork {

void TaskExtension::DisposeOnComplete(std::shared_ptr<Task> task, std::function<void()> disposeAction) {
    if (!task) {
        return;
    }
    RoutineController::DoRoutine(DisposeRoutine(std::move(task), std::move(disposeAction)));
}

Engine::Routine TaskExtension::DisposeRoutine(std::shared_ptr<Task> task,
                                              std::function<void()> disposeAction) {
    while (!task->IsCompleted()) {
        co_await Engine::WaitFrames{2};
    }
    task->Dispose();
    if (disposeAction) {
        disposeAction();
    }
}

}  // namespace KavoFramWork
