#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/sdk/AdError.h"
#include "services/ads/sdk/AdRequest.h"
#include "services/ads/sdk/AdsBackend.h"

namespace AdsSdk {

class PlaceholderAdOverlay;

// A loaded interstitial or rewarded ad: it can be shown once. Its events run on the main thread.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    const std::string& GetAdUnitID() const { return m_UnitId; }
    // Neither shown nor destroyed.
    bool CanShowAd() const { return !m_Shown && !m_Destroyed; }
    // Drops the ad: no event runs any more and a placeholder on screen goes away.
    void Destroy();
    virtual bool IsRewarded() const = 0;

    // While the ad is on screen: the user has watched long enough for the reward (once).
    void EarnReward();
    // While the ad is on screen: the user closes it.
    void Close();

protected:
    explicit FullScreenAd(std::string unitId) : m_UnitId(std::move(unitId)) {}

    // Puts the ad on screen; onReward runs when the reward is earned.
    void BeginShow(std::function<void()> onReward);

    // Asks the backend for the load and answers the callback with a new ad of class T or an error.
    template <class T>
    static void LoadAs(const std::string& unitId,
                       std::function<void(std::shared_ptr<T>, const std::optional<AdError>&)> callback);

private:
    void Raise(const std::function<void()>& event) const;

    std::string m_UnitId;
    bool m_Shown = false;
    bool m_OnScreen = false;
    bool m_Destroyed = false;
    std::function<void()> m_OnReward;
    Engine::Ref<PlaceholderAdOverlay> m_Overlay;
};

template <class T>
void FullScreenAd::LoadAs(const std::string& unitId,
                          std::function<void(std::shared_ptr<T>, const std::optional<AdError>&)> callback) {
    LoadOutcome outcome = AdsBackend::Get().TakeLoad(unitId);
    AdsBackend::Deliver(outcome.delaySeconds, [unitId, outcome, callback = std::move(callback)] {
        if (!callback) {
            return;
        }
        if (outcome.loads) {
            callback(std::shared_ptr<T>(new T(unitId)), std::nullopt);
        } else {
            callback(nullptr, AdError{3, "No fill."});
        }
    });
}

}  // namespace AdsSdk
