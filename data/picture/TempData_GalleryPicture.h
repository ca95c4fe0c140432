#pragma once

#include <string>

#include "data/picture/TempData_BasePicture.h"
#include "framework/core/events/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A gallery picture of a content reply (also the entries of a picture request).
class TempData_GalleryPicture : public TempData_BasePicture {
public:
    // "1" for a picture unlocked by a video or gems.
    std::string picUnlockType;
};

}  // namespace PelkoParade::QD
