#pragma once

#include <memory>

#include "framework/core/events/InnerVideoReadyDataChangedArgs.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame {

// The in-house video availability: a change of the data's flag, or of an update, is passed on to
// the listeners.
class InnerAdManager final : public KavoFramWork::Singleton<InnerAdManager> {
public:
    using Listener = KavoFramWork::Action<bool>::Handler;

    void AddInnerVideoListener(const Listener& listener) { onInnerVideoStateChanged.Add(listener); }
    void RemoveInnerVideoListener(const Listener& listener) { onInnerVideoStateChanged.Remove(listener); }
    void UpdateInnerVidepStatus(bool hasVideo);
    bool CanWatchVideoAD() const { return lastInnerVideoState; }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<InnerAdManager>;
    InnerAdManager() = default;

    KavoFramWork::Action<bool> onInnerVideoStateChanged;
    bool lastInnerVideoState = false;
    KavoFramWork::Subscription m_DataChanged;
};

}  // namespace KestinGame
