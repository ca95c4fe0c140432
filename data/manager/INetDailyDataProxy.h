#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/picture/DailyPicture.h"
#include "data/picture/DateTimeRangeResult.h"

namespace PelkoParade::QD {

// What the data facade asks of the daily-picture proxy. Main thread only.
class INetDailyDataProxy {
public:
    virtual ~INetDailyDataProxy() = default;
    // The daily picture of the name; null for an empty or unknown name.
    virtual std::shared_ptr<const IPicData> GetPicture(const std::string& picName) const = 0;
    // The daily pictures' names in list order; empty when there are none.
    virtual std::vector<std::string> GetPictureList() const = 0;
    // The daily picture whose unlock date is exactly the value; null when none.
    virtual std::shared_ptr<const DailyPicture> GetDailyPictureByDayTime(const DateTime& date) const = 0;
    // Its name; the empty text when none.
    virtual std::string GetPicNameByDt(const DateTime& date) const = 0;
    virtual DateTimeRangeResult GetDateRange() const = 0;
    virtual bool CheckDailyDataVisible(const DateTime& date) const = 0;
};

}  // namespace PelkoParade::QD
