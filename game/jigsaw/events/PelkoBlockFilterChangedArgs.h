#pragma once

#include "game/jigsaw/events/FilterBlockType.h"

namespace KestinGame::Pelko::UI {

// The board's tile filter changed.
struct PelkoBlockFilterChangedArgs {
    FilterBlockType filterBlockType = FilterBlockType::normal;
};

}  // namespace KestinGame::Pelko::UI
