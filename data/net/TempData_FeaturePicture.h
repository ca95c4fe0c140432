#pragma once

#include "data/net/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A picture of a theme.
class TempData_FeaturePicture : public TempData_GalleryPicture {};

}  // namespace PelkoParade::QD
