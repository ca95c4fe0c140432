#pragma once

#include <string>

namespace KestinGame::Pelko {

// A completed puzzle was left through the finish.
struct PelkoCompletedArgs {
    std::string picNameID;
};

}  // namespace KestinGame::Pelko
