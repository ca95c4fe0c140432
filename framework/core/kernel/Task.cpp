#include "framework/core/kernel/Task.h"

#include <typeinfo>

#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

std::string Task::Name() const {
    return TypeName::Short(typeid(*this));
}

void Task::OnFinish(float costTime) {
    m_CostTime = costTime;
    m_IsCompleted = true;
    if (!IsForceStop()) {
        onComplete.Invoke(this);
    }
}

void Task::Dispose() {
    onComplete.Clear();
    m_IsDisposed = true;
}

void Task::ForceStop() {
    std::lock_guard lock(m_Lock_ForceStop);
    m_IsForceStop = true;
}

bool Task::IsForceStop() const {
    std::lock_guard lock(m_Lock_ForceStop);
    return m_IsForceStop;
}

}  // namespace KavoFramWork
