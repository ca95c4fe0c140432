#pragma once

#include <memory>
#include <vector>

#include "framework/core/events/TempData_GalleryPicture.h"

namespace KestinGame {

// A multi-picture request has answered.
struct FinishLoadPictureConfigArgs {
    std::vector<std::shared_ptr<PelkoParade::QD::TempData_GalleryPicture>> picList;
};

}  // namespace KestinGame
