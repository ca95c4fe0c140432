/*
 * Runs a task's two optional actions, skipping an empty one.
 */
#include "framework/core/kernel/GenericTask.h"

namespace KavoFramWork {

void BaseTaskManager::GenericTask::Run() {
    if (m_OnRun) {
        m_OnRun();
    }
}

void BaseTaskManager::GenericTask::OnFinish(float costTime) {
    Task::OnFinish(costTime);
    // Taken out first because Dispose clears the member, and the action must run after it.
    std::function<void()> finish = std::move(m_OnFinish);
    Dispose();
    if (finish) {
        finish();
    }
}

void BaseTaskManager::GenericTask::Dispose() {
    Task::Dispose();
    m_OnRun = nullptr;
    m_OnFinish = nullptr;
}

}  // namespace KavoFramWork
