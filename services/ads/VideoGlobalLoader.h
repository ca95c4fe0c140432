#pragma once

#include "services/ads/ADGlobalLoader.h"

namespace KestinGame {

// The rewarded-video global loader: ready while the bridge can play a video.
class VideoGlobalLoader final : public ADGlobalLoader {
public:
    using ADGlobalLoader::ADGlobalLoader;
    bool IsAdReady() override;
};

}  // namespace KestinGame
