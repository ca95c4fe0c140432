/*
 * Asks the ad control anew on each call and caches nothing.
 */
#include "services/ads/VideoGlobalLoader.h"

#include "services/ads/AdControl.h"

namespace KestinGame {

bool VideoGlobalLoader::IsAdReady() {
    return m_AdControl.IsCanPlayVideo("null");
}

}  // namespace KestinGame
