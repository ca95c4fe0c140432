#pragma once

#include "services/ads/CheckCallbackInfo.h"

namespace KestinGame {

// The video, interstitial and banner availability listeners of the older ad layer: a check
// reports an answer to a list's listeners when it differs from the last one (or always, when
// told not to compare).
class ADStateChecker {
public:
    using Listener = KavoFramWork::Action<bool>::Handler;

    void AddVideoListener(const Listener& listener) { Add(m_VideoStateChangedCallback, listener); }
    void AddInterstitialADListener(const Listener& listener) {
        Add(m_InterstitialADChangedCallbackDic, listener);
    }
    void AddBannerADListener(const Listener& listener) { Add(m_BannerADChangedCallbackDic, listener); }
    void RemoveVideoListener(const Listener& listener) {
        m_VideoStateChangedCallback.onStateChanged.Remove(listener);
    }
    void RemoveInterstitialADListener(const Listener& listener) {
        m_InterstitialADChangedCallbackDic.onStateChanged.Remove(listener);
    }
    void RemoveBannerADListener(const Listener& listener) {
        m_BannerADChangedCallbackDic.onStateChanged.Remove(listener);
    }

    // Checks the answer of the ad manager's test for the format.
    bool CheckVideo(bool checkLastState);
    bool CheckInterstitialAD(bool checkLastState);
    bool CheckBannerAD(bool checkLastState);

    bool IsVideoListenerExist() const { return m_VideoStateChangedCallback.onStateChanged.HasSubscribers(); }
    bool IsInterstitialADListenerExist() const {
        return m_InterstitialADChangedCallbackDic.onStateChanged.HasSubscribers();
    }
    bool IsBannerADListenerExist() const {
        return m_BannerADChangedCallbackDic.onStateChanged.HasSubscribers();
    }

private:
    static void Add(CheckCallbackInfo& info, const Listener& listener);
    static bool Check(CheckCallbackInfo& info, bool answer, bool checkLastState);

    CheckCallbackInfo m_VideoStateChangedCallback;
    CheckCallbackInfo m_InterstitialADChangedCallbackDic;
    CheckCallbackInfo m_BannerADChangedCallbackDic;
};

}  // namespace KestinGame
