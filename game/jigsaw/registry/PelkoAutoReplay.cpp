/*
 * Counts down timeRecord each frame while Run is set and asks for one free hint whenever it
 * reaches zero. Exit and pre-completion both clear Run, so a replay does not carry over into the
 * next puzzle.
 */
#include "game/jigsaw/registry/PelkoAutoReplay.h"

#include "engine/time/Time.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko {

void PelkoAutoReplay::OnInit() {
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this,
        [this](const std::shared_ptr<PelkoInitFinishArgs>&) { timeRecord = KGameSettings::replaySpeed; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawExit.Subscribe(
        this, [this](const std::shared_ptr<PelkoExitArgs>&) { Run = false; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawPreCompleted.Subscribe(
        this, [this](const std::shared_ptr<PelkoPreCompletedArgs>&) { Run = false; }));
}

void PelkoAutoReplay::Update() {
    if (!Run) {
        return;
    }
    timeRecord -= Engine::Time::DeltaTime();
    if (timeRecord <= 0.0f) {
        timeRecord = KGameSettings::EditorDemo ? KGameSettings::replaySpeed_Demo : KGameSettings::replaySpeed;
        PelkoResponse::CallUseHint_Free.Invoke();
    }
}

void PelkoAutoReplay::AutoFinish() {
    Run = true;
    int side = KGameSettings::LineCount;
    if (side > 0) {
        // Dividing twice by the side divides by the tile count: 3.6 on a 6 by 6 board becomes 0.1
        // between hints. The check above keeps a zero side out of the division.
        KGameSettings::replaySpeed =
            KGameSettings::replaySpeed / static_cast<float>(side) / static_cast<float>(side);
    }
}

}  // namespace KestinGame::Pelko
