#pragma once

#include <memory>

#include "framework/core/events/IPicData.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"

namespace KestinGame {

// A picture cell was tapped.
struct PictureItemClickArgs {
    std::shared_ptr<PelkoParade::QD::IPicData> picData;
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData;
};

}  // namespace KestinGame
