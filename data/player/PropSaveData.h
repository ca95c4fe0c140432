#pragma once

#include "data/picture/DateTime.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The player's gems and hints, saved as "UserPropSaveData" (version 1).
class PropSaveData : public KavoFramWork::BaseSaveData {
public:
    int hint = 0;
    int gem = 0;
    // The day of the last subscriber daily reward.
    DateTime lastRefreshDate;

    KAVO_SAVE_RECORD(PropSaveData, BaseSaveData, hint, gem, lastRefreshDate)
};

}  // namespace PelkoParade::QD
