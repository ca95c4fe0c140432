#pragma once

#include <memory>

#include "framework/core/events/DataInitFinishArgs.h"
#include "framework/core/events/PropType.h"
#include "framework/core/events/SyncShowProxyArgs.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The displayed gem and hint counts, which may trail the saved ones while a reward animation
// counts up to them; they never pass the saved counts. Made after the data manager. Main thread
// only.
class ShowProxy final : public KavoFramWork::Singleton<ShowProxy> {
public:
    using PropType = KestinGame::PropType;

    int HintsCount() const { return hintsCount; }
    int GemCount() const { return gemCount; }
    // Store a different value and raise onShowProxyChanged; an equal one is ignored.
    void SetHintsCount(int count);
    void SetGemCount(int count);
    // Move the displayed count up by the amount, or to the saved count when that is less.
    void AddHintsData(int count);
    void AddGemData(int count);
    void SetHintsData(int count) { SetHintsCount(count); }
    void SetGemsData(int count) { SetGemCount(count); }
    // Copy the saved count and raise onShowProxyChanged, also when it did not change.
    void SyncHintsData();
    void SyncGemData();
    void _SyncAllData();

protected:
    void OnInit() override;

private:
    void OnSyncShowProxy(const std::shared_ptr<KestinGame::SyncShowProxyArgs>& args);
    static void RaiseChanged(PropType type);

    int hintsCount = 0;
    int gemCount = 0;
    KavoFramWork::Subscription m_DataInitFinish;
    KavoFramWork::Subscription m_SyncShowProxy;
};

}  // namespace PelkoParade::QD
