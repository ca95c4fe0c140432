#pragma once

#include <memory>
#include <vector>

#include "data/picture/TempData_DailyPicture.h"

namespace PelkoParade::QD {

// A "daily" reply: the daily pictures of a date window.
class TempData_DailyPicList {
public:
    bool isEnd = false;
    int picLength = 0;
    std::vector<std::shared_ptr<TempData_DailyPicture>> picList;
};

}  // namespace PelkoParade::QD
