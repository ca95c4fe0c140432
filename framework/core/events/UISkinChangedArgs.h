#pragma once

#include "framework/core/events/UISkinType.h"

namespace KestinGame {

// The UI skin changed.
struct UISkinChangedArgs {
    PelkoParade::UISkinType oldSkinType = PelkoParade::UISkinType::Skin_0;
    PelkoParade::UISkinType newSkinType = PelkoParade::UISkinType::Skin_0;
};

}  // namespace KestinGame
