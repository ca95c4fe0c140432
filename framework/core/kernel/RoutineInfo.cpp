#include "framework/core/kernel/RoutineInfo.h"

#include "framework/core/kernel/RoutineController.h"

namespace KavoFramWork {

Engine::RoutineHandle RoutineInfo::Start() {
    if (m_Running) {
        return {};
    }
    m_Running = true;
    m_CallFinishEvent = true;
    return RoutineController::DoRoutine(Driver(shared_from_this()));
}

void RoutineInfo::Stop(bool callFinishEvent) {
    m_Running = false;
    m_Paused = false;
    m_CallFinishEvent = callFinishEvent;
}

void RoutineInfo::ExecuteToEnd(bool callFinishEvent) {
    Engine::Routine routine = std::move(m_Routine);
    m_Running = false;
    m_Paused = false;
    m_CallFinishEvent = false;
    m_IsExecutingToEnd = true;
    RunToEnd(routine);
    m_IsExecutingToEnd = false;
    if (callFinishEvent) {
        onFinished.Invoke();
    }
    Dispose();
}

void RoutineInfo::Dispose() {
    m_Routine = Engine::Routine();
    onFinished.Clear();
}

Engine::Routine RoutineInfo::Driver(std::shared_ptr<RoutineInfo> self) {
    while (self->m_Running) {
        if (self->m_Paused) {
            co_await Engine::NextFrame{};
            continue;
        }
        if (!self->m_Routine.IsValid() || !self->m_Routine.MoveNext()) {
            self->m_Running = false;
            break;
        }
        co_await std::move(self->m_Routine.Current());
    }
    if (self->m_CallFinishEvent) {
        self->onFinished.Invoke();
    }
    self->Dispose();
}

void RoutineInfo::RunToEnd(Engine::Routine& routine) {
    while (routine.IsValid() && routine.MoveNext()) {
        if (routine.Current().GetKind() == Engine::YieldKind::Nested) {
            if (std::unique_ptr<Engine::Routine> nested = routine.Current().TakeNested()) {
                RunToEnd(*nested);
            }
        }
    }
}

}  // namespace KavoFramWork
