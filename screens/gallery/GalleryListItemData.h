#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/picture/IPicData.h"
#include "engine/math/Vector2.h"
#include "screens/gallery/ForShowEventData.h"
#include "screens/gallery/GalleryMixinType.h"

namespace PelkoParade::UI {

// The data of one picture cell: the picture (none for a placeholder), the tap handler (picture,
// cell index), the size the cell is scaled to, where it is shown and the gallery entry kind.
class GalleryListItemData {
public:
    using PicPtr = std::shared_ptr<const QD::IPicData>;
    using ClickHandle = std::function<void(const PicPtr&, int)>;

    GalleryListItemData(PicPtr picData, Engine::Vector2 itemSize,
                        std::shared_ptr<ForShowEventData> forShowEventData, GalleryMixinType mixinType,
                        ClickHandle handler)
        : picData(std::move(picData)),
          itemClickHandle(std::move(handler)),
          itemSize(itemSize),
          forShowEventData(std::move(forShowEventData)),
          mixinType(mixinType) {}
    virtual ~GalleryListItemData() = default;
    GalleryListItemData(const GalleryListItemData&) = default;
    GalleryListItemData& operator=(const GalleryListItemData&) = default;
    GalleryListItemData(PicPtr picData, ClickHandle handler)
        : picData(std::move(picData)), itemClickHandle(std::move(handler)) {}
    GalleryListItemData(PicPtr picData, Engine::Vector2 itemSize, ClickHandle handler)
        : picData(std::move(picData)), itemClickHandle(std::move(handler)), itemSize(itemSize) {}

    PicPtr picData;
    ClickHandle itemClickHandle;
    Engine::Vector2 itemSize;
    std::shared_ptr<ForShowEventData> forShowEventData;
    GalleryMixinType mixinType = GalleryMixinType::normalPic;

    // The picture's id; empty for a placeholder.
    std::string GetPicName() const { return picData ? picData->GetPicNameID() : std::string(); }
    PicViewType GetPicViewType() const {
        return forShowEventData ? forShowEventData->picViewType : PicViewType::Gallery;
    }
};

}  // namespace PelkoParade::UI
