#pragma once

#include <string>

#include "framework/core/events/PicViewType.h"

namespace Engine {
class RectTransform;
}

namespace PelkoParade::UI {

// Implemented by every window that shows picture cells.
class IPictureWindowAgent {
public:
    virtual ~IPictureWindowAgent() = default;
    // The on-screen cell of the picture in this window, or null when it shows none.
    virtual Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) = 0;
    // Where this window's pictures count as opened from.
    virtual PicViewType GetPicViewType() const = 0;
};

}  // namespace PelkoParade::UI
