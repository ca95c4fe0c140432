#pragma once

#include "services/ads/ADGlobalLoader.h"

namespace KestinGame {

// The interstitial global loader: ready while the bridge can show an interstitial.
class InterstitialGlobalLoader final : public ADGlobalLoader {
public:
    using ADGlobalLoader::ADGlobalLoader;
    bool IsAdReady() override;
};

}  // namespace KestinGame
