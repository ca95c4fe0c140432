#include "framework/core/kernel/MainLoop.h"

#include <exception>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace KavoFramWork {

void MainLoop::Init() {
    if (m_Instance) {
        return;
    }
    if (MainLoop* found = Engine::FindObjectOfType<MainLoop>()) {
        m_Instance = found;
        return;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("[MainLoop]");
    object->SetHideInHierarchy(true);
    m_Instance = object->AddComponent<MainLoop>();
}

MainLoop* MainLoop::instance() {
    if (!Engine::Application::IsMainThread()) {
        // The main thread may destroy the loop as soon as an answer leaves the lock.
        Engine::Log::Error(
            "MainLoop: instance() is for the main thread; other threads use DispatchMainQueue()");
        return nullptr;
    }
    if (MainLoop* existing = m_Instance.Get()) {
        return existing;
    }
    std::lock_guard lock(m_AsyncLock_Instance);
    Init();
    return m_Instance.Get();
}

void MainLoop::Enqueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(m_AsyncLock_FuncList);
    m_FuncQueue.push_back(std::move(action));
}

void MainLoop::DispatchMainQueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (Engine::Application::IsMainThread()) {
        instance();
    }
    std::lock_guard lock(m_AsyncLock_FuncList);
    if (s_Live == nullptr) {
        Engine::Log::Error("MainLoop: DispatchMainQueue() error! no main loop exists, the action is dropped");
        return;
    }
    s_Live->m_FuncQueue.push_back(std::move(action));
}

void MainLoop::Awake() {
    Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
    m_Instance = this;
    std::lock_guard lock(m_AsyncLock_FuncList);
    s_Live = this;
}

void MainLoop::OnDestroy() {
    std::lock_guard lock(m_AsyncLock_FuncList);
    if (s_Live == this) {
        s_Live = nullptr;
    }
}

void MainLoop::Update() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(m_AsyncLock_FuncList);
            if (m_FuncQueue.empty()) {
                return;
            }
            action = std::move(m_FuncQueue.front());
            m_FuncQueue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            // The failure ends this frame's drain; the rest run in the next frame.
            Engine::Log::Error(std::string("MainLoop: a queued action failed: ") + e.what());
            return;
        } catch (...) {
            Engine::Log::Error("MainLoop: a queued action failed");
            return;
        }
    }
}

}  // namespace KavoFramWork
