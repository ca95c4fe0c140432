#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/events/PelkoMapSizeType.h"

namespace KestinGame::Pelko::UI {

// Under a picture, the shadow of one puzzle size: one child per size, "36" to "400".
class SelectShadowComp final : public Engine::Behaviour {
public:
    static constexpr std::array<const char*, 6> kNames{"36", "64", "100", "144", "225", "400"};

    // Shows only the size's shadow; none for a value outside the six sizes.
    void SetShadow(PelkoMapSizeType size);
    void Init() {}

private:
    void Bind();

    std::array<Engine::Ref<Engine::SceneObject>, 6> m_Shadows;
    bool m_Bound = false;
};

}  // namespace KestinGame::Pelko::UI
