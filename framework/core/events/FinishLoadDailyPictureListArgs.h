/*
 * Holds the page's pictures by shared pointer, so copies of the record refer to the same objects;
 * by default the list is empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/LoadType.h"
#include "framework/core/events/TempData_DailyPicture.h"

namespace KestinGame {

// A daily page has loaded.
struct FinishLoadDailyPictureListArgs {
    bool isEnd = false;
    PelkoParade::QD::LoadType loadType = PelkoParade::QD::LoadType::Add;
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_DailyPicture>> picList;
};

}  // namespace KestinGame
