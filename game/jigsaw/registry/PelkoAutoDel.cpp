/*
 * Listens for the puzzle's exit and deletes the record only when the reason is Finish.
 * KGameSettings must still name the closed picture and size when the event is raised.
 */
#include "game/jigsaw/registry/PelkoAutoDel.h"

#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko {

void PelkoAutoDel::OnInit() {
    m_OnExit = PelkoResponse::onJigsawExit.Subscribe(this, [](const std::shared_ptr<PelkoExitArgs>& args) {
        if (args && args->reason == ExitGameReason::Finish) {
            PelkoUtil::DeleteRecordData(KGameSettings::picName, KGameSettings::mapSize);
        }
    });
}

}  // namespace KestinGame::Pelko
