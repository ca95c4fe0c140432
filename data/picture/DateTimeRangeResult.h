#pragma once

#include "data/picture/DateTime.h"

namespace PelkoParade::QD {

// The date range of the daily list, and where it comes from.
struct DateTimeRangeResult {
    DateTime beginDt;
    DateTime endDt;
    bool haveNetData = false;
    bool haveLocalData = false;
};

}  // namespace PelkoParade::QD
