#pragma once

#include <string>

#include "framework/core/events/PelkoMapSizeType.h"

namespace KestinGame::Pelko {

// A puzzle load has started.
struct PelkoInitStartArgs {
    std::string picNameID;
    PelkoMapSizeType mapSizeType = PelkoMapSizeType::_36;
};

}  // namespace KestinGame::Pelko
