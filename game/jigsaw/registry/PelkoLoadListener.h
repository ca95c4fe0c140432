#pragma once

#include <vector>

#include "framework/core/events/EnterJigsawGameStepStatus.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko {

// Follows the load steps of the jigsaw controller and times each step.
class PelkoLoadListener final : public KavoFramWork::SceneSingleton<PelkoLoadListener> {
public:
    EnterJigsawGameStepStatus Status() const { return status; }
    void SetStatus(EnterJigsawGameStepStatus step);
    bool LoadFromLocal() const { return loadFromLocal; }
    // Seconds of game time in the current step.
    float Timer() const { return timer; }

protected:
    void OnInit() override;
    void Update() override;

private:
    EnterJigsawGameStepStatus status = EnterJigsawGameStepStatus::None;
    bool loadFromLocal = false;
    float timer = 0.0f;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
