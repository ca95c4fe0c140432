#pragma once

#include <atomic>
#include <mutex>

#include "framework/core/kernel/SingletonGuard.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

// Base of plain process-wide singletons: T is made on first use of Instance, on any thread, and
// initialised once through OnInit. The instance lives until the process ends; only tests reset
// it (through SingletonTestAccess, declared under tests/).
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The instance, made and initialised on first use under the type's lock.
    static T* Instance() {
        if (T* existing = _instance.load(std::memory_order_acquire)) {
            return existing;
        }
        std::lock_guard lock(_lock);
        if (_instance.load(std::memory_order_relaxed) == nullptr) {
            T* made = new T();
            _instance.store(made, std::memory_order_release);
            made->Init();
        }
        return _instance.load(std::memory_order_acquire);
    }
    // Whatever instance exists; never makes one.
    static T* InstanceNotAutoCreate() { return _instance.load(std::memory_order_acquire); }

    // Runs OnInit once per instance; the flag is set before OnInit runs.
    void Init() {
        if (_IsSingletonInit) {
            return;
        }
        _IsSingletonInit = true;
        SingletonGuard::Run(TypeName::Short<T>(), [this] { OnInit(); });
    }

protected:
    Singleton() = default;
    // The subclass's one-time initialisation.
    virtual void OnInit() {}

private:
    friend struct SingletonTestAccess;

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex _lock;
    bool _IsSingletonInit = false;
};

}  // namespace KavoFramWork
