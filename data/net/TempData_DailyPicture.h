#pragma once

#include "data/net/TempData_BasePicture.h"

namespace PelkoParade::QD {

// A daily picture of a "daily" reply.
class TempData_DailyPicture : public TempData_BasePicture {};

}  // namespace PelkoParade::QD
