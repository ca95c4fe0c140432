#pragma once

#include <string>

#include "framework/core/events/PicViewType.h"

namespace PelkoParade::UI {

// Where a list's picture cells are shown: the view type and the class name.
struct ForShowEventData {
    PicViewType picViewType = PicViewType::Gallery;
    std::string typeClass;
};

}  // namespace PelkoParade::UI
