#pragma once

#include "data/picture/TempData_BasePicture.h"
#include "framework/core/events/TempData_DailyPicture.h"

namespace PelkoParade::QD {

// A daily picture of a content reply.
class TempData_DailyPicture : public TempData_BasePicture {};

}  // namespace PelkoParade::QD
