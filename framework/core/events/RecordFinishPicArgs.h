#pragma once

#include <string>

namespace KestinGame {

// A finished picture was recorded.
struct RecordFinishPicArgs {
    std::string picNameID;
    int totalFinishCount = 0;
    bool isPure = false;
    bool isRepeat = false;
};

}  // namespace KestinGame
