#pragma once

#include <string>

namespace KestinGame::Pelko {

// The last tile of a puzzle is in; the finish sequence runs.
struct PelkoPreCompletedArgs {
    std::string picNameID;
};

}  // namespace KestinGame::Pelko
