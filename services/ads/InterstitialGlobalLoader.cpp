/*
 * Asks the ad control on every call and keeps no readiness of its own.
 */
#include "services/ads/InterstitialGlobalLoader.h"

#include "services/ads/AdControl.h"

namespace KestinGame {

bool InterstitialGlobalLoader::IsAdReady() {
    return m_AdControl.IsCanShowInterstitialAD("null");
}

}  // namespace KestinGame
