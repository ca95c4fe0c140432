#pragma once

#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame::Pelko {

// Deletes a picture's record once its finished puzzle has been closed (exit with Finish).
class PelkoAutoDel final : public KavoFramWork::SceneSingleton<PelkoAutoDel> {
protected:
    void OnInit() override;

private:
    KavoFramWork::Subscription m_OnExit;
};

}  // namespace KestinGame::Pelko
