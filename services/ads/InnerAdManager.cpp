/*
 * Turns repeated availability reports into change notifications: the event handler and direct
 * callers go through one method, which compares the report with the last state.
 */
#include "services/ads/InnerAdManager.h"

#include "framework/core/events/GameResponse.h"

namespace KestinGame {

void InnerAdManager::OnInit() {
    m_DataChanged = GameResponse::Data::onInnerVideoReadyDataChanged.Subscribe(
        [this](const std::shared_ptr<InnerVideoReadyDataChangedArgs>& args) {
            if (args) {
                UpdateInnerVidepStatus(args->hasVideo);
            }
        });
}

void InnerAdManager::UpdateInnerVidepStatus(bool hasVideo) {
    if (hasVideo == lastInnerVideoState) {
        return;
    }
    // Stored before the listeners run, so one that calls CanWatchVideoAD gets the new value.
    lastInnerVideoState = hasVideo;
    onInnerVideoStateChanged.Invoke(hasVideo);
}

}  // namespace KestinGame
