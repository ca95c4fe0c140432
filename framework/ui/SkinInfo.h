#pragma once

#include "engine/math/Color.h"
#include "framework/core/events/UISkinType.h"

namespace PelkoParade {

// An element's colour under one skin.
struct SkinInfo {
    UISkinType skinType = UISkinType::Skin_0;
    Engine::Color tintColor = Engine::Color::White();
};

// Whether an element shows under one skin.
struct SkinInfo_Active {
    UISkinType skinType = UISkinType::Skin_0;
    bool active = true;
};

}  // namespace PelkoParade
