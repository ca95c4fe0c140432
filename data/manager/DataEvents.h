#pragma once

#include <memory>
#include <utility>

#include "framework/core/kernel/Action.h"

namespace PelkoParade::QD {

// Raising of hub events by the data layer: a record is made only when the event has listeners.
class DataEvents {
public:
    template <class Args>
    static void Raise(const KavoFramWork::Action<std::shared_ptr<Args>>& hub, Args args = {}) {
        if (hub.HasSubscribers()) {
            hub.Invoke(std::make_shared<Args>(std::move(args)));
        }
    }
};

}  // namespace PelkoParade::QD
