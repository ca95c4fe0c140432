#pragma once

#include <memory>

#include "framework/core/kernel/IocCtrl.h"

namespace KavoFramWork {

// The static front of the type registry.
class IocHelper {
public:
    // Records C as the implementation of I.
    template <class I, class C>
    static void SetModule() {
        IocCtrl::Instance()->Register<I, C>();
    }
    // The one instance of I, or null when I was never registered.
    template <class I>
    static std::shared_ptr<I> GetModule() {
        return IocCtrl::Instance()->Get<I>();
    }
};

}  // namespace KavoFramWork
