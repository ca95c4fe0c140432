#pragma once

#include "data/picture/DateTime.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// When the daily reward was last shown, saved as "DailyRewardData" (version 1).
class DailyRewardSaveData : public KavoFramWork::BaseSaveData {
public:
    DateTime lastShowRewardTime;

    KAVO_SAVE_RECORD(DailyRewardSaveData, BaseSaveData, lastShowRewardTime)
};

}  // namespace PelkoParade::QD
