#pragma once

#include <memory>

#include "framework/core/kernel/Subscription.h"
#include "game/jigsaw/events/PelkoInitFinishArgs.h"
#include "game/jigsaw/events/SavePelkoPlayDataArgs.h"

namespace KestinGame {

// Hands the jigsaw core's loads and record saves to the player's progress records: a loaded
// puzzle becomes the last one played at its size, a saved one keeps its progress and finish, and
// the player's records are written with every puzzle record.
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
