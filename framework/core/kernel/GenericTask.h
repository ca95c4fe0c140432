#pragma once

#include <functional>

#include "framework/core/kernel/BaseTaskManager.h"

namespace KavoFramWork {

// A task made of two actions: one run on the worker, one called on the main thread when done.
class BaseTaskManager::GenericTask final : public Task {
public:
    GenericTask(std::function<void()> onRun, std::function<void()> onFinish)
        : m_OnRun(std::move(onRun)), m_OnFinish(std::move(onFinish)) {}

    void Start() override {}
    void Run() override;
    // Finishes as any task, disposes itself, then calls the finish action.
    void OnFinish(float costTime) override;
    void Dispose() override;

private:
    std::function<void()> m_OnRun;
    std::function<void()> m_OnFinish;
};

}  // namespace KavoFramWork
