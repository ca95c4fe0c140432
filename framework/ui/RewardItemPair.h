#pragma once

#include "framework/core/events/RewardItemType.h"

namespace KavoFramWork {

// A reward of one kind with its count.
struct RewardItemPair {
    KestinGame::RewardItemType itemType = KestinGame::RewardItemType::NormalGems;
    int count = 0;
};

// A reward counter's animation from one number to another.
struct RewardAniPara {
    KestinGame::RewardItemType itemType = KestinGame::RewardItemType::NormalGems;
    int startNumber = 0;
    int endNumber = 0;
};

}  // namespace KavoFramWork
