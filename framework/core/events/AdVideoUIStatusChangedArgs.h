#pragma once

namespace KestinGame {

// Whether a rewarded video can be shown now.
struct AdVideoUIStatusChangedArgs {
    bool status = false;
};

}  // namespace KestinGame
