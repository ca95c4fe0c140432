#pragma once

#include <memory>
#include <vector>

#include "data/net/TempData_FeatureConfig.h"
#include "data/picture/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// One entry of a gallery page: a single picture (0), a picture group (1) or a theme card (2).
class TempData_GalleryItem {
public:
    using PictureList = std::vector<std::shared_ptr<TempData_GalleryPicture>>;

    // Whether the entry holds pictures (types 0 and 1).
    bool IsPictureType() const { return type == 0 || type == 1; }
    // The pictures of types 0 and 1; null for any other type.
    const PictureList* GetPictures() const { return IsPictureType() ? &pictures : nullptr; }

    int type = 0;
    PictureList pictures;
    std::shared_ptr<TempData_FeatureConfig> feature;
};

}  // namespace PelkoParade::QD
