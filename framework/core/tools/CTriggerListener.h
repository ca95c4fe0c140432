#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"

namespace KavoFramWork {

// Relays the trigger contacts of its object's colliders to two callbacks set by the owner; an
// unset callback is skipped.
class CTriggerListener final : public Engine::Behaviour, public Engine::ITriggerHandler {
public:
    std::function<void(Engine::BoxCollider&)> act_EnterTrigger;
    std::function<void(Engine::BoxCollider&)> act_ExitTrigger;

    void OnTriggerEnter2D(Engine::BoxCollider& other) override {
        if (act_EnterTrigger) {
            act_EnterTrigger(other);
        }
    }
    void OnTriggerExit2D(Engine::BoxCollider& other) override {
        if (act_ExitTrigger) {
            act_ExitTrigger(other);
        }
    }
};

}  // namespace KavoFramWork
