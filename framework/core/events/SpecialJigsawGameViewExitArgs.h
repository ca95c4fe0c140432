/*
 * Tells listeners of UIBridge::onSpecialJigsawGameViewExit how and at which level the game ended;
 * exitReason starts as none and customData as null, so both need checking.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/events/PelkoGameViewExitReason.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"

namespace KestinGame {

// The jigsaw game view was left.
struct SpecialJigsawGameViewExitArgs {
    KestinGame::Pelko::UI::PelkoGameViewExitReason exitReason =
        KestinGame::Pelko::UI::PelkoGameViewExitReason::none;
    std::string levelName;
    std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData;
};

}  // namespace KestinGame
