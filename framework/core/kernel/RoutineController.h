#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KavoFramWork {

class RoutineInfo;

// The shared routine host: starts routines for code without a scene object of its own and runs
// actions after a delay, on the next frame or after a number of frames. Main thread only.
class RoutineController final : public SceneSingleton<RoutineController> {
public:
    // Starts the routine on the host; an empty handle for a null routine.
    static Engine::RoutineHandle DoRoutine(Engine::Routine routine);
    // Runs the action after the delay in scaled seconds (never inside this call).
    static void DelayDoAction(float delaySeconds, std::function<void()> action);
    // Runs the action after the delay in real or scaled seconds; a negative delay counts as 0.
    static void DelayDoAction(float delaySeconds, bool realTime, std::function<void()> action);
    // Runs the action on the next frame.
    static void DelayDoActionNextFrame(std::function<void()> action);
    // Runs the action after that many frames; at once, inside the call, for 0 or less.
    static void DelayDoActionOnMultiFrame(int frameCount, std::function<void()> action);
    // A routine (not started) that waits the delay and then runs the given routine to its end.
    static Engine::Routine Cor_DelayDoCor(float delaySeconds, bool realTime, Engine::Routine routine);
    // A handle wrapping the routine, not started; null for a null routine.
    static std::shared_ptr<RoutineInfo> CreateRoutine(Engine::Routine routine);

protected:
    void OnInit() override;

private:
    static Engine::Routine DelayRoutine(float delaySeconds, bool realTime, std::function<void()> action);
    static Engine::Routine NextFrameRoutine(std::function<void()> action);
    static Engine::Routine MultiFrameRoutine(int frameCount, std::function<void()> action);
};

}  // namespace KavoFramWork
