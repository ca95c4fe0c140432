#pragma once

#include "engine/core/Behaviour.h"

namespace PelkoParade::UI {

// The object of the start scene: when it is made, the start-up cover shows.
class InitSceneManager final : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace PelkoParade::UI
