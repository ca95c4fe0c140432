#pragma once

#include "data/picture/DateTime.h"
#include "framework/core/persistence/JsonRecord.h"

namespace PelkoParade::QD {

// Today's remaining gem grants for rewarded videos, refilled on each new day.
struct WatchAdGetGemInfo {
    static constexpr int kDailyCount = 3;

    // The day of the last refill.
    DateTime lastTime;
    int remainCount = 0;

    KAVO_JSON_RECORD(WatchAdGetGemInfo, lastTime, remainCount)
};

}  // namespace PelkoParade::QD
