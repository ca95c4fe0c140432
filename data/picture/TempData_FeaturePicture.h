#pragma once

#include "data/picture/TempData_GalleryPicture.h"

namespace PelkoParade::QD {

// A theme's picture of a content reply.
class TempData_FeaturePicture : public TempData_GalleryPicture {};

}  // namespace PelkoParade::QD
