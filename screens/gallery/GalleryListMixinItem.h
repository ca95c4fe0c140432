#pragma once

#include <memory>

#include "screens/gallery/GalleryFeatureItemData.h"
#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

// One entry of a built gallery list: a picture cell or a theme card.
struct GalleryListMixinItem {
    enum class GalleryMixinItemType : int { pic = 0, feature = 1 };

    GalleryMixinItemType itemType = GalleryMixinItemType::pic;
    std::shared_ptr<GalleryListItemData> picItem;
    std::shared_ptr<GalleryFeatureItemData> featureItem;
};

}  // namespace PelkoParade::UI
