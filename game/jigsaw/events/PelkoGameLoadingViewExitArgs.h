#pragma once

#include <memory>

#include "game/jigsaw/events/PelkoGameLoadFinishData.h"

namespace KestinGame::Pelko::UI {

// Why the jigsaw loading window closed.
enum class PelkoGameLoadingViewExitReason : int { ClickBack = 0, LoadingFinish = 1, LoadingFailed = 2 };

// The jigsaw loading window closed.
struct PelkoGameLoadingViewExitArgs {
    PelkoGameLoadingViewExitReason exitReason = PelkoGameLoadingViewExitReason::ClickBack;
    std::shared_ptr<PelkoGameLoadFinishData> finishData;
};

}  // namespace KestinGame::Pelko::UI
