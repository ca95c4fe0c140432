#pragma once

#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

// The data of one picture cell of a theme: a picture cell's data and whether it shows the "free"
// tag.
class Feature_ScrollViewCustomItemData final : public GalleryListItemData {
public:
    Feature_ScrollViewCustomItemData(PicPtr picture, Engine::Vector2 size,
                                     std::shared_ptr<ForShowEventData> forShow, ClickHandle handler,
                                     bool free)
        : GalleryListItemData(std::move(picture), size, std::move(forShow), GalleryMixinType::normalPic,
                              std::move(handler)),
          showFree(free) {}

    bool showFree = false;
};

}  // namespace PelkoParade::UI
