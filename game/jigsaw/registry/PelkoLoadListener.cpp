/*
 * Mirrors the load step announced by the jigsaw events and adds up game time while that step
 * lasts. Progress events go through SetStatus, and a successful init event returns the status to
 * None, where Update stops counting.
 */
#include "game/jigsaw/registry/PelkoLoadListener.h"

#include "engine/time/Time.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko {

void PelkoLoadListener::OnInit() {
    m_Subscriptions.push_back(
        PelkoResponse::onGameProcessChanged.Subscribe(this, [this](const GameProcessChangedArgs& args) {
            if (args.status != EnterJigsawGameStepStatus::None) {
                SetStatus(args.status);
            }
        }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this, [this](const std::shared_ptr<PelkoInitFinishArgs>& args) {
            if (args && args->Success) {
                SetStatus(EnterJigsawGameStepStatus::None);
            }
        }));
}

void PelkoLoadListener::SetStatus(EnterJigsawGameStepStatus step) {
    // A repeated report of the same step must not restart its timer.
    if (step == status) {
        return;
    }
    status = step;
    // Other steps leave loadFromLocal alone, so the picture's source is still known after fetching
    // has ended.
    if (step == EnterJigsawGameStepStatus::LoadFromLocal || step == EnterJigsawGameStepStatus::DownFromNet) {
        loadFromLocal = step == EnterJigsawGameStepStatus::LoadFromLocal;
    }
    timer = 0.0f;
}

void PelkoLoadListener::Update() {
    if (status != EnterJigsawGameStepStatus::None) {
        timer += Engine::Time::DeltaTime();
    }
}

}  // namespace KestinGame::Pelko
