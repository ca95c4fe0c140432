#pragma once

#include <memory>
#include <vector>

#include "data/net/TempData_GalleryItem.h"

namespace PelkoParade::QD {

// A "content" reply: one gallery page.
class TempData_GalleryItemList {
public:
    bool isEnd = false;
    int picLength = 0;
    std::vector<std::shared_ptr<TempData_GalleryItem>> itemList;
};

}  // namespace PelkoParade::QD
