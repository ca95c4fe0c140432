#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/Settings.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {

class Behaviour;

// One running engine: the clock, the scenes, the frame loop and the per-run services.
// One runtime is current at a time; the statics (Time, Application, ...) read it.
class Runtime {
public:
    // A null clock means a virtual one; a null platform means headless.
    explicit Runtime(Settings settings = {}, std::unique_ptr<Clock> clock = nullptr,
                     std::unique_ptr<IPlatform> platform = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Runs one frame.
    void Step();
    void StepFrames(int count);
    // Runs frames until quit is asked for or maxFrames have run (no limit when negative),
    // keeping the target frame rate on a real clock. Returns the exit code.
    int Run(int maxFrames = -1);
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }
    // Tells every active behaviour that the application goes to the background or comes back.
    void NotifyPause(bool paused);
    bool IsPaused() const { return m_Paused; }
    // Sends the quit notification and destroys every scene object; the destructor does it too.
    void Shutdown();

    using HookId = std::uint64_t;
    // Runs the action every frame at the phase; lower order first, then in order added.
    HookId AddFrameHook(FramePhase phase, std::function<void()> action, int order = 0);
    void RemoveFrameHook(HookId id);

    // A per-run service, made on first use and destroyed with the runtime (last made, first gone).
    template <class T>
    T& GetService();
    template <class T>
    T* FindService() const;

    const Settings& GetSettings() const { return m_Settings; }
    Settings& GetSettings() { return m_Settings; }
    SceneManager& GetSceneManager() { return *m_Scenes; }
    RoutineScheduler& GetRoutines() { return *m_Routines; }
    TimeState& GetTimeState() { return m_Time; }
    Clock& GetClock() { return *m_Clock; }
    IPlatform& GetPlatform() { return *m_Platform; }
    bool IsInFrame() const { return m_InFrame; }
    std::thread::id GetMainThreadId() const { return m_MainThread; }
    std::size_t GetBehaviourCount() const { return m_BehaviourCount; }

private:
    friend class Object;
    friend class Behaviour;

    struct Hook {
        HookId id;
        FramePhase phase;
        int order;
        std::function<void()> action;
    };
    struct Service {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void DeferDestroy(Object* object) { m_PendingDestroy.emplace_back(object); }
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void RunHooks(FramePhase phase);
    void InsertHook(Hook hook);
    void MergeAddedHooks();
    void RunStarts();
    void RunUpdates(bool late);
    void RunDeferredDestroys();
    void CompactBehaviours();
    void PaceFrame(double frameStart);

    Settings m_Settings;
    std::unique_ptr<Clock> m_Clock;
    std::unique_ptr<IPlatform> m_Platform;
    TimeState m_Time;
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::unique_ptr<SceneManager> m_Scenes;
    std::vector<Behaviour*> m_Behaviours;
    std::size_t m_BehaviourCount = 0;
    std::size_t m_UnstartedCount = 0;
    std::vector<Ref<Object>> m_PendingDestroy;
    std::vector<Hook> m_Hooks;
    std::vector<Hook> m_AddedHooks;  // added while hooks run; merged before the next phase
    bool m_RunningHooks = false;
    std::vector<Service> m_Services;
    HookId m_NextHookId = 0;
    std::thread::id m_MainThread;
    Runtime* m_Previous = nullptr;
    bool m_InFrame = false;
    bool m_QuitRequested = false;
    bool m_Paused = false;
    bool m_ShutDown = false;
};

template <class T>
T& Runtime::GetService() {
    if (T* found = FindService<T>()) {
        return *found;
    }
    auto instance = std::make_shared<T>();
    T& result = *instance;
    m_Services.push_back(Service{std::type_index(typeid(T)), std::move(instance)});
    return result;
}

template <class T>
T* Runtime::FindService() const {
    for (const Service& service : m_Services) {
        if (service.type == std::type_index(typeid(T))) {
            return static_cast<T*>(service.instance.get());
        }
    }
    return nullptr;
}

}  // namespace Engine
