#pragma once

#include "framework/core/kernel/Singleton.h"

namespace KavoFramWork {

// Test-only access to plain singletons, which otherwise live for the whole process.
struct SingletonTestAccess {
    // Deletes the instance so that the next Instance makes a fresh one.
    template <class T>
    static void Reset() {
        delete Singleton<T>::_instance.exchange(nullptr);
    }
};

}  // namespace KavoFramWork
