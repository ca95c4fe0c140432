#pragma once

#include <vector>

#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko {

// Finishes a puzzle by itself with free hints at a fixed pace while it runs; nothing starts it
// in normal play.
class PelkoAutoReplay final : public KavoFramWork::SceneSingleton<PelkoAutoReplay> {
public:
    // Starts the replay, dividing the hint pace by the tile count.
    void AutoFinish();
    bool IsRun() const { return Run; }

protected:
    void OnInit() override;
    void Update() override;

private:
    bool Run = false;
    float timeRecord = 0.0f;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
