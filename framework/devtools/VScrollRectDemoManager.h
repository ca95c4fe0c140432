#pragma once

#include "engine/core/Behaviour.h"

namespace KavoFramWork {

// Opens the list demo window when its object is made, with the developer switch on.
class VScrollRectDemoManager final : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace KavoFramWork
