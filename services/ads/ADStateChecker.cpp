/*
 * Turns yes/no availability answers into change reports, with a listener list and a last answer
 * kept separately for video, interstitial and banner. The public checks fetch a fresh answer from
 * AdManager and share one compare-store-report step.
 */
#include "services/ads/ADStateChecker.h"

#include "services/ads/AdManager.h"

namespace KestinGame {

void ADStateChecker::Add(CheckCallbackInfo& info, const Listener& listener) {
    if (listener) {
        info.onStateChanged.Add(listener);
    }
}

bool ADStateChecker::CheckVideo(bool checkLastState) {
    return Check(m_VideoStateChangedCallback, AdManager::CanWatchVideoAD(), checkLastState);
}

bool ADStateChecker::CheckInterstitialAD(bool checkLastState) {
    return Check(m_InterstitialADChangedCallbackDic, AdManager::CanShowInterstitialAD(), checkLastState);
}

bool ADStateChecker::CheckBannerAD(bool checkLastState) {
    return Check(m_BannerADChangedCallbackDic, AdManager::CanShowBannerAD(), checkLastState);
}

bool ADStateChecker::Check(CheckCallbackInfo& info, bool answer, bool checkLastState) {
    if (checkLastState && answer == info.lastCheckState) {
        return answer;
    }
    // Stored before the listeners run, so a listener that checks again with comparison and gets
    // the same answer does not start a second report.
    info.lastCheckState = answer;
    info.onStateChanged.Invoke(answer);
    return answer;
}

}  // namespace KestinGame
