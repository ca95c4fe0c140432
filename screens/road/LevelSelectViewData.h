#pragma once

#include <memory>
#include <string>

#include "data/picture/IPicData.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"

namespace PelkoParade::UI {

// What the difficulty window shows: the picture and the start context of its puzzle.
struct LevelSelectViewData {
    std::shared_ptr<QD::IPicData> picData;
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData;

    // The picture's name id; empty without a picture.
    std::string levelName() const { return picData ? picData->GetPicNameID() : std::string(); }
};

}  // namespace PelkoParade::UI
