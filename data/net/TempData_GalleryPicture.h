#pragma once

#include <string>

#include "data/net/TempData_BasePicture.h"

namespace PelkoParade::QD {

// A gallery picture of a reply ("content" pages and "gItem" lists).
class TempData_GalleryPicture : public TempData_BasePicture {
public:
    std::string picUnlockType;
};

}  // namespace PelkoParade::QD
