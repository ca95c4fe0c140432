#pragma once

namespace KestinGame {

// An event record without fields.
struct DailyRewardStatusChangedArgs {};

}  // namespace KestinGame
