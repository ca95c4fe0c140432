#pragma once

#include "framework/core/events/RewardItemType.h"

namespace KestinGame {

// A request to restore purchases.
struct RecoverPurchaseItemArgs {
    RewardItemType rit{};
};

}  // namespace KestinGame
