/*
 * Runs the engine frame by frame and owns what lives as long as the run: clock, platform, scenes,
 * routines, hooks and services. Run repeats Step until quit or the frame limit, and Step calls the
 * phases in a fixed order. Behaviours sit in a registry whose slots are nulled, not erased,
 * because loops walk it by index; the end of the frame compacts it. Hooks follow a similar plan:
 * removal empties the action, and additions made while hooks run wait in a side list.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/HeapSettings.h"

namespace Engine {

namespace {
Runtime* g_Current = nullptr;
}  // namespace

Runtime::Runtime(Settings settings, std::unique_ptr<Clock> clock, std::unique_ptr<IPlatform> platform)
    : m_Settings(std::move(settings)),
      m_Clock(clock ? std::move(clock) : std::make_unique<VirtualClock>()),
      m_Platform(platform ? std::move(platform) : std::make_unique<HeadlessPlatform>()),
      m_Routines(std::make_unique<RoutineScheduler>(m_Time, *m_Clock)),
      m_Scenes(std::make_unique<SceneManager>()),
      m_MainThread(std::this_thread::get_id()),
      m_Previous(g_Current) {
    HeapSettings::Apply();
    m_Time.lastFrameStart = m_Clock->Now();
    // The runtime replaced here comes back in the destructor, so nested runtimes must be destroyed
    // in reverse order of creation.
    g_Current = this;
}

Runtime::~Runtime() {
    Shutdown();
    // The newest service goes first, an order that a plain clear would not promise, so a
    // destructor can still use services made earlier.
    while (!m_Services.empty()) {
        m_Services.pop_back();
    }
    m_Scenes.reset();
    m_Routines.reset();
    g_Current = m_Previous;
}

Runtime& Runtime::Current() {
    if (g_Current == nullptr) {
        throw std::logic_error("no engine runtime is running");
    }
    return *g_Current;
}

Runtime* Runtime::CurrentOrNull() {
    return g_Current;
}

void Runtime::Step() {
    m_InFrame = true;
    m_Clock->BeginFrame();
    m_Time.BeginFrame(m_Clock->Now());
    m_Platform->PumpEvents(*this);
    m_Scenes->ProcessPendingLoad();
    RunHooks(FramePhase::BeforeUpdate);
    RunStarts();
    RunUpdates(false);
    m_Routines->Tick();
    RunHooks(FramePhase::AfterUpdate);
    RunUpdates(true);
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    m_Platform->Present();
    m_Routines->TickEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestroys();
    m_Routines->Compact();
    CompactBehaviours();
    std::erase_if(m_Hooks, [](const Hook& hook) { return !hook.action; });
    HeapSettings::TrimIfDue(m_Clock->Now());
    m_InFrame = false;
}

void Runtime::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

int Runtime::Run(int maxFrames) {
    for (int frames = 0; !m_QuitRequested && (maxFrames < 0 || frames < maxFrames); ++frames) {
        double frameStart = m_Clock->Now();
        Step();
        if (m_Clock->IsReal()) {
            PaceFrame(frameStart);
        }
    }
    return 0;
}

void Runtime::PaceFrame(double frameStart) {
    int rate = m_Time.targetFrameRate;
    if (rate <= 0) {
        return;
    }
    // At a rate of 50 a frame lasts 0.02 s; if its work took 0.005 s, the thread sleeps for the
    // other 0.015 s. A frame that ran over gets no sleep.
    double remaining = frameStart + 1.0 / rate - m_Clock->Now();
    if (remaining > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
}

void Runtime::NotifyPause(bool paused) {
    m_Paused = paused;
    // The count is fixed before the loop, so behaviours registered by a callback are not told.
    // Access is by index because a registration can move the vector's storage.
    std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = m_Behaviours[i];
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            Guard("OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
        }
    }
}

void Runtime::Shutdown() {
    if (m_ShutDown) {
        return;
    }
    // Set first, so a quit callback that calls Shutdown again, or the destructor after an explicit
    // call, returns at once.
    m_ShutDown = true;
    std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = m_Behaviours[i];
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            Guard("OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
        }
    }
    m_Scenes->UnloadAll();
    RunDeferredDestroys();
    m_Routines->StopEverything();
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> action, int order) {
    Hook hook{++m_NextHookId, phase, order, std::move(action)};
    if (m_RunningHooks) {
        m_AddedHooks.push_back(std::move(hook));
        return m_NextHookId;
    }
    InsertHook(std::move(hook));
    return m_NextHookId;
}

void Runtime::InsertHook(Hook hook) {
    // upper_bound puts the hook behind those of equal phase and order, which keeps the order of
    // adding: among orders 0, 0, 5 a new 0 takes the third place.
    auto place = std::upper_bound(m_Hooks.begin(), m_Hooks.end(), hook, [](const Hook& a, const Hook& b) {
        return std::pair(a.phase, a.order) < std::pair(b.phase, b.order);
    });
    m_Hooks.insert(place, std::move(hook));
}

void Runtime::RemoveFrameHook(HookId id) {
    for (std::vector<Hook>* hooks : {&m_Hooks, &m_AddedHooks}) {
        for (Hook& hook : *hooks) {
            if (hook.id == id) {
                // The entry stays in place because RunHooks may be walking the list; Step erases
                // emptied hooks near the end of the frame.
                hook.action = nullptr;
            }
        }
    }
}

void Runtime::MergeAddedHooks() {
    std::vector<Hook> added = std::move(m_AddedHooks);
    m_AddedHooks.clear();
    for (Hook& hook : added) {
        if (hook.action) {
            InsertHook(std::move(hook));  // keeps the id that AddFrameHook answered
        }
    }
}

void Runtime::RunHooks(FramePhase phase) {
    // Hooks added while these run start with the next phase; a copy of the action keeps
    // the one that runs alive if it removes itself.
    MergeAddedHooks();
    m_RunningHooks = true;
    for (const Hook& hook : m_Hooks) {
        if (hook.phase != phase || !hook.action) {
            continue;
        }
        std::function<void()> action = hook.action;
        Guard("frame hook", action);
    }
    m_RunningHooks = false;
}

void Runtime::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->m_RegistryIndex = m_Behaviours.size();
    m_Behaviours.push_back(behaviour);
    ++m_BehaviourCount;
    ++m_UnstartedCount;
}

void Runtime::UnregisterBehaviour(Behaviour* behaviour) {
    std::size_t index = behaviour->m_RegistryIndex;
    // The slot must still hold this behaviour, so a repeated call finds null there and lowers the
    // counts only once.
    if (index < m_Behaviours.size() && m_Behaviours[index] == behaviour) {
        m_Behaviours[index] = nullptr;
        --m_BehaviourCount;
        if (!behaviour->m_Started) {
            --m_UnstartedCount;
        }
    }
}

void Runtime::RunStarts() {
    if (m_UnstartedCount == 0) {
        return;
    }
    std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = m_Behaviours[i];
        if (behaviour != nullptr && !behaviour->m_Started && behaviour->IsActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not tried again, and a behaviour
            // unregistered during its own Start is not subtracted twice.
            behaviour->m_Started = true;
            --m_UnstartedCount;
            Guard("Start", [&] { behaviour->Start(); });
        }
    }
}

void Runtime::RunUpdates(bool late) {
    std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = m_Behaviours[i];
        // A behaviour added during Update is not started yet, so it also misses this frame's
        // LateUpdate.
        if (behaviour == nullptr || !behaviour->m_Started || !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        if (late) {
            Guard("LateUpdate", [&] { behaviour->LateUpdate(); });
        } else {
            Guard("Update", [&] { behaviour->Update(); });
        }
    }
}

void Runtime::RunDeferredDestroys() {
    // Destroy hooks may ask for further destroys; they run in the same pass.
    for (std::size_t i = 0; i < m_PendingDestroy.size(); ++i) {
        // Reads null when the object has died since it was queued, for example together with its
        // parent.
        Object* object = m_PendingDestroy[i].Get();
        if (object != nullptr) {
            Object::DestroyImmediate(object);
        }
    }
    m_PendingDestroy.clear();
}

void Runtime::CompactBehaviours() {
    if (m_BehaviourCount == m_Behaviours.size()) {
        return;
    }
    std::erase(m_Behaviours, nullptr);
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        // Slots shift when nulls go: [A, null, B] becomes [A, B], and B needs index 1 instead of 2
        // for UnregisterBehaviour to find it.
        m_Behaviours[i]->m_RegistryIndex = i;
    }
}

}  // namespace Engine
