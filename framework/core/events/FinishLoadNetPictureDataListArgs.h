/*
 * Pairs the loaded items with a picClassId, which stays 0 unless the sender sets it; the items are
 * shared between copies of the record.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/LoadType.h"
#include "framework/core/events/TempData_GalleryItem.h"

namespace KestinGame {

// A gallery page has loaded.
struct FinishLoadNetPictureDataListArgs {
    PelkoParade::QD::LoadType loadType = PelkoParade::QD::LoadType::Add;
    bool isEnd = false;
    int picClassId = 0;
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_GalleryItem>> itemList;
};

}  // namespace KestinGame
