#pragma once

#include <string>
#include <vector>

#include "data/picture/DateTime.h"
#include "framework/core/persistence/BaseSaveData.h"

namespace PelkoParade::QD {

// The daily list: the picture names in the server's order over all its pages, and the unlock
// dates of the first and the last of them.
class DailyDataInfo : public KavoFramWork::BaseSaveData {
public:
    DateTime startDate;
    DateTime endDate;
    std::vector<std::string> picList;

    KAVO_SAVE_RECORD(DailyDataInfo, BaseSaveData, startDate, endDate, picList)
};

}  // namespace PelkoParade::QD
