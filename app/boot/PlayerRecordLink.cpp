/*
 * Listens to two jigsaw events for as long as the object lives and writes them to the player's
 * data. The handlers are static and look the proxy up at each event, so no pointer to it is held
 * between events.
 */
#include "app/boot/PlayerRecordLink.h"

#include "data/manager/DataLinks.h"
#include "data/manager/DataManager.h"
#include "data/player/PlayerDataProxy.h"
#include "game/jigsaw/core/IPelkoRuntimeData.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame {

namespace {

PelkoParade::QD::PlayerDataProxy* Player() {
    // Does not create the manager: an event that comes without one yields null, and the handlers
    // drop it.
    auto* manager = PelkoParade::QD::DataManager::InstanceNotAutoCreate();
    return manager != nullptr ? manager->GetData<PelkoParade::QD::PlayerDataProxy>() : nullptr;
}

}  // namespace

PlayerRecordLink::PlayerRecordLink()
    : m_InitFinish(Pelko::PelkoResponse::onJigsawInitFinish.Subscribe(&PlayerRecordLink::OnInitFinish)),
      m_Saved(Pelko::PelkoResponse::onSaveJigsawPlayData.Subscribe(&PlayerRecordLink::OnSaved)) {}

void PlayerRecordLink::OnInitFinish(const std::shared_ptr<Pelko::PelkoInitFinishArgs>& args) {
    if (auto* player = Player(); player != nullptr && args) {
        player->OnJigsawInitFinish(args->Success, args->picNameID, args->mapSizeType,
                                   PelkoParade::QD::DataLinks::IsNewGuideEnter());
    }
}

void PlayerRecordLink::OnSaved(const std::shared_ptr<Pelko::SavePelkoPlayDataArgs>& args) {
    if (auto* player = Player(); player != nullptr && args) {
        // With runtime data the progress is calculated from it. Without it only the finish flag is
        // left to go by: a finished puzzle counts as 1.0, an unfinished one as 0.0.
        const float progress =
            args->runtimeData ? args->runtimeData->CalcJigsawProgress() : (args->isFinished ? 1.0f : 0.0f);
        // Lands in the same commit as the puzzle record: a killed process still lists the picture
        // at the size of its record.
        player->OnSaveJigsawPlayData(args->picNameID, args->isFinished, args->mapSizeType, progress);
    }
}

}  // namespace KestinGame
