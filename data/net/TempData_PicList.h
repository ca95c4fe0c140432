#pragma once

#include <memory>
#include <vector>

#include "data/picture/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A "gItem" reply: the pictures asked for by name.
class TempData_PicList {
public:
    int picLength = 0;
    std::vector<std::shared_ptr<TempData_GalleryPicture>> picList;
};

}  // namespace PelkoParade::QD
