#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KavoFramWork {

// The main-thread action queue: any thread may queue an action; every queued action runs on the
// main thread in the frame's drain, in queueing order, outside the queue's lock. Actions queued
// while the drain runs run in the same drain.
class MainLoop final : public Engine::Behaviour {
public:
    // Makes the hidden "[MainLoop]" object when no main loop exists. Main thread only.
    static void Init();
    // The main loop; made when missing. Main thread only: elsewhere it is null (logged), since the
    // loop may be destroyed at any time after the answer; other threads use DispatchMainQueue.
    static MainLoop* instance();
    // Queues the action; a null action is ignored. Any thread, on a loop that outlives the call.
    void Enqueue(std::function<void()> action);
    // Queues the action on the main loop. Any thread; dropped (logged) when no main loop exists.
    static void DispatchMainQueue(std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline Engine::Ref<MainLoop> m_Instance;
    static inline std::mutex m_AsyncLock_Instance;
    // Guards every queue access, and the live instance that other threads queue on.
    static inline std::mutex m_AsyncLock_FuncList;
    static inline MainLoop* s_Live = nullptr;

    std::deque<std::function<void()>> m_FuncQueue;
};

}  // namespace KavoFramWork
