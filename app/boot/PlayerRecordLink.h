#pragma once

#include <memory>

#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/events/PelkoInitFinishArgs.h"
#include "game/jigsaw/events/SavePelkoPlayDataArgs.h"

namespace KestinGame {

// Hands the jigsaw core's loads and record saves to the player's progress records: a loaded
// puzzle becomes the last one played at its size, a saved one keeps its progress and finish; the
// player's records land in the same commit as the puzzle record.
class PlayerRecordLink {
public:
    PlayerRecordLink();

private:
    static void OnInitFinish(const std::shared_ptr<Pelko::PelkoInitFinishArgs>& args);
    static void OnSaved(const std::shared_ptr<Pelko::SavePelkoPlayDataArgs>& args);

    KavoFramWork::Subscription m_InitFinish;
    KavoFramWork::Subscription m_Saved;
};

}  // namespace KestinGame
