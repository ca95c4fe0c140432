#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/kernel/Action.h"

namespace KavoFramWork {

// A routine wrapped so that it can be paused, stopped or run to its end at once. Made by
// RoutineController::CreateRoutine; held by shared pointer while its driver runs.
class RoutineInfo final : public std::enable_shared_from_this<RoutineInfo> {
public:
    using FinishedDelegate = Action<>;

    explicit RoutineInfo(Engine::Routine routine) : m_Routine(std::move(routine)) {}

    // Starts the driver on the shared host; an empty handle when it is already running.
    Engine::RoutineHandle Start();
    // While paused the driver yields every frame without advancing the routine.
    void Pause() { m_Paused = true; }
    void Unpause() { m_Paused = false; }
    // Ends the driver on its next step, raising onFinished then only when asked.
    void Stop(bool callFinishEvent);
    // Runs the routine and its nested routines to their end now, skipping every other wait.
    void ExecuteToEnd(bool callFinishEvent);
    // Drops the routine and every onFinished subscriber.
    void Dispose();

    bool isRunning() const { return m_Running; }
    bool isPaused() const { return m_Paused; }
    bool isExecutingToEnd() const { return m_IsExecutingToEnd; }

    // Raised once when the routine ends (unless stopped without the finish event).
    FinishedDelegate onFinished;

private:
    static Engine::Routine Driver(std::shared_ptr<RoutineInfo> self);
    static void RunToEnd(Engine::Routine& routine);

    Engine::Routine m_Routine;
    bool m_Running = false;
    bool m_Paused = false;
    bool m_CallFinishEvent = false;
    bool m_IsExecutingToEnd = false;
};

}  // namespace KavoFramWork
