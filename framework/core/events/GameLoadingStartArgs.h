#pragma once

#include <string>

#include "framework/core/events/PelkoMapSizeType.h"

namespace KestinGame {

// A puzzle has started loading.
struct GameLoadingStartArgs {
    std::string picNameID;
    KestinGame::Pelko::PelkoMapSizeType mapSizeType{};
};

}  // namespace KestinGame
