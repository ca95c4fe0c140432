#pragma once

#include <optional>

#include "data/globals/PictureClass.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

// Hands a picture tap of a list to the flow: the picture-click event with the picture and where
// it was tapped (view type, window, class, unlock state, index in the list).
class PictureItemClick {
public:
    // Nothing for no picture or when nobody listens.
    static void Raise(const GalleryListItemData::PicPtr& picture, PicViewType viewType,
                      IPictureWindowAgent* window, const std::optional<QD::PictureClass>& pictureClass,
                      int index);
};

}  // namespace PelkoParade::UI
