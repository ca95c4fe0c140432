/*
 * Answers the data layer's jigsaw questions straight from KGameSettings and TotalGameCtrl, and
 * keeps no state of its own.
 */
#include "game/jigsaw/registry/PelkoJigsawLink.h"

#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"

namespace KestinGame::Pelko {

bool PelkoJigsawLink::IsNewGuideEnter() const {
    return KGameSettings::jigsawEnterParam == PelkoEnterParam::NewGuide;
}

// The record is picked by the size now in KGameSettings::mapSize, not by a size the caller names.
void PelkoJigsawLink::DeleteRecordData(const std::string& picNameID) {
    PelkoUtil::DeleteRecordData(picNameID, KGameSettings::mapSize);
}

KGame PelkoJigsawLink::GetCurrentGameType() const {
    // Asking must not create the controller; without one, no game is running.
    const TotalGameCtrl* games = TotalGameCtrl::InstanceNotAutoCreate();
    return games != nullptr ? games->CurGame() : KGame::None;
}

bool PelkoJigsawLink::TryAbortEnterProgress() {
    return TotalGameCtrl::Instance()->TryAbortGame();
}

}  // namespace KestinGame::Pelko
