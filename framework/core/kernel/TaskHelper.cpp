#include "framework/core/kernel/TaskHelper.h"

#include "engine/platform/ThreadPool.h"
#include "framework/core/kernel/MainLoop.h"

namespace KavoFramWork {

void TaskHelper::DispatchThread(std::function<void()> action) {
    if (!action) {
        return;
    }
    Engine::ThreadPool::Shared().Enqueue(std::move(action));
}

void TaskHelper::DispatchMainQueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    MainLoop::DispatchMainQueue(std::move(action));
}

}  // namespace KavoFramWork
