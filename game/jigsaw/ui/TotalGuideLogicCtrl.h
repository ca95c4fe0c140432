#pragma once

#include <vector>

#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko::UI {

// Queues the multi-select guide over the game view the first time the view shows with the
// multi-select switch on. Nothing in the game makes it.
class TotalGuideLogicCtrl final : public KavoFramWork::Singleton<TotalGuideLogicCtrl> {
protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<TotalGuideLogicCtrl>;
    TotalGuideLogicCtrl() = default;
    void CheckMultiSelectGuide();

    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
