#include "framework/core/kernel/RoutineController.h"

#include <algorithm>

#include "framework/core/kernel/RoutineInfo.h"

namespace KavoFramWork {

void RoutineController::OnInit() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    GetSceneObject()->SetHideInHierarchy(true);
}

Engine::RoutineHandle RoutineController::DoRoutine(Engine::Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    RoutineController* host = Instance();
    return host != nullptr ? host->StartRoutine(std::move(routine)) : Engine::RoutineHandle{};
}

void RoutineController::DelayDoAction(float delaySeconds, std::function<void()> action) {
    DelayDoAction(delaySeconds, false, std::move(action));
}

void RoutineController::DelayDoAction(float delaySeconds, bool realTime, std::function<void()> action) {
    if (!action) {
        return;
    }
    DoRoutine(DelayRoutine(std::max(delaySeconds, 0.0f), realTime, std::move(action)));
}

void RoutineController::DelayDoActionNextFrame(std::function<void()> action) {
    if (!action) {
        return;
    }
    DoRoutine(NextFrameRoutine(std::move(action)));
}

void RoutineController::DelayDoActionOnMultiFrame(int frameCount, std::function<void()> action) {
    if (!action) {
        return;
    }
    DoRoutine(MultiFrameRoutine(frameCount, std::move(action)));
}

Engine::Routine RoutineController::Cor_DelayDoCor(float delaySeconds, bool realTime,
                                                  Engine::Routine routine) {
    float delay = std::max(delaySeconds, 0.0f);
    if (realTime) {
        co_await Engine::WaitForSecondsRealtime{delay};
    } else {
        co_await Engine::WaitForSeconds{delay};
    }
    if (routine.IsValid()) {
        co_await std::move(routine);
    }
}

std::shared_ptr<RoutineInfo> RoutineController::CreateRoutine(Engine::Routine routine) {
    if (!routine.IsValid()) {
        return nullptr;
    }
    return std::make_shared<RoutineInfo>(std::move(routine));
}

Engine::Routine RoutineController::DelayRoutine(float delaySeconds, bool realTime,
                                                std::function<void()> action) {
    if (realTime) {
        co_await Engine::WaitForSecondsRealtime{delaySeconds};
    } else {
        co_await Engine::WaitForSeconds{delaySeconds};
    }
    action();
}

Engine::Routine RoutineController::NextFrameRoutine(std::function<void()> action) {
    co_await Engine::NextFrame{};
    action();
}

Engine::Routine RoutineController::MultiFrameRoutine(int frameCount, std::function<void()> action) {
    for (int i = 0; i < frameCount; ++i) {
        co_await Engine::NextFrame{};
    }
    action();
}

}  // namespace KavoFramWork
