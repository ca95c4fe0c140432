#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/MultipleInt.h"
#include "game/jigsaw/engagement/LiquidityCoditionConfig.h"

namespace KestinGame::QD {

// The actions recorded for one picture.
struct LiquidityPicRecordData {
    KavoFramWork::MultipleInt actInt;

    KAVO_JSON_RECORD(LiquidityPicRecordData, actInt)
};

// The engagement record: per-picture actions, the milestones reached, the stored conditions and
// the running totals.
class LiquidityStatisticsData : public KavoFramWork::BaseSaveData {
public:
    std::map<std::string, LiquidityPicRecordData> picRecordDic;
    std::vector<std::string> sendRecords;
    LiquidityCoditionConfig coditionConfig;
    int appLaunchCount_total = 0;
    double paintSecond_total = 0.0;
    double lanuchSecond_total = 0.0;
    int watchInnerCount_total = 0;
    int showPictureCount_total = 0;
    int finishPictureCount_total = 0;

    KAVO_SAVE_RECORD(LiquidityStatisticsData, BaseSaveData, picRecordDic, sendRecords, coditionConfig,
                     appLaunchCount_total, paintSecond_total, lanuchSecond_total, watchInnerCount_total,
                     showPictureCount_total, finishPictureCount_total)
};

}  // namespace KestinGame::QD
