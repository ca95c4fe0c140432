#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace TestSupport {

// Runs an action in the Update of the frame in which a new asset appeared (after the web requests
// were pumped, before the loaders' routines and download runners resume).
class OnNewAsset final : public Engine::Behaviour {
public:
    std::function<void()> action;
    std::size_t baseline = 0;

protected:
    void Update() override {
        if (action && Engine::Runtime::Current().GetService<Engine::AssetStore>().GetCount() > baseline) {
            std::exchange(action, nullptr)();
        }
    }
};

}  // namespace TestSupport
