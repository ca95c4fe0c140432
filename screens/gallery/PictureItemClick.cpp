/*
 * Packs a tapped picture and the place of the tap into one event and invokes it on UIBridge.
 */
#include "screens/gallery/PictureItemClick.h"

#include <memory>

#include "data/manager/DataHelper.h"
#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/UIBridge.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"

namespace PelkoParade::UI {

void PictureItemClick::Raise(const GalleryListItemData::PicPtr& picture, PicViewType viewType,
                             IPictureWindowAgent* window, const std::optional<QD::PictureClass>& pictureClass,
                             int index) {
    if (!picture || !KestinGame::UIBridge::onPictureItemClick.HasSubscribers()) {
        return;
    }
    using KestinGame::Pelko::PictureUnlockData;
    PictureUnlockData unlockData;
    // There are two outcomes here: a truthy GetPicUnlokData gives notLock, anything else
    // onlyVideo.
    unlockData.unlockType = QD::DataHelper::GetPicUnlokData(picture.get(), false)
                                ? PictureUnlockData::UnlockType::notLock
                                : PictureUnlockData::UnlockType::onlyVideo;
    auto args = std::make_shared<KestinGame::PictureItemClickArgs>();
    // The cast drops only the const and shares ownership; no copy is made, so a listener that
    // changes picData changes the record the list holds too.
    args->picData = std::const_pointer_cast<QD::IPicData>(picture);
    args->customData = std::make_shared<KestinGame::Pelko::SpecialPelkoGameCustomData>(
        viewType, window, pictureClass, unlockData, index);
    KestinGame::UIBridge::onPictureItemClick.Invoke(args);
}

}  // namespace PelkoParade::UI
