#include "screens/gallery/PictureItemClick.h"

#include <memory>

#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/UIBridge.h"

namespace PelkoParade::UI {

void PictureItemClick::Raise(const GalleryListItemData::PicPtr& picture, PicViewType, IPictureWindowAgent*,
                             const std::optional<QD::PictureClass>&, int) {
    if (!picture || !KestinGame::UIBridge::onPictureItemClick.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<KestinGame::PictureItemClickArgs>();
    args->picData = std::const_pointer_cast<QD::IPicData>(picture);
    KestinGame::UIBridge::onPictureItemClick.Invoke(args);
}

}  // namespace PelkoParade::UI
