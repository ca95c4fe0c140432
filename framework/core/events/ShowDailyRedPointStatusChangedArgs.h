#pragma once

namespace KestinGame {

// Whether the daily tab shows its red point.
struct ShowDailyRedPointStatusChangedArgs {
    bool canShowRedPoint = false;
};

}  // namespace KestinGame
