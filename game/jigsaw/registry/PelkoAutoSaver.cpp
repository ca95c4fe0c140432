#include "game/jigsaw/registry/PelkoAutoSaver.h"

#include "engine/time/Time.h"
#include "framework/core/kernel/GameSystem.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko {

namespace {

// The first tile event after a start saves at once.
constexpr float kLongAgo = 100000.0f;

}  // namespace

void PelkoAutoSaver::OnInit() {
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawInitFinish.Subscribe([this](const std::shared_ptr<PelkoInitFinishArgs>&) {
            m_IsStart = true;
            m_LastSaveTime = Engine::Time::GetTime() - kLongAgo;
            if (IsRecording()) {
                operateDic.erase(GetDicSaveKey());
            }
        }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawExit.Subscribe(
        [this](const std::shared_ptr<PelkoExitArgs>&) { m_IsStart = false; }));
    m_Subscriptions.push_back(
        PelkoResponse::onTileCompleted.Subscribe([this](const std::shared_ptr<TileCompletedArgs>& args) {
            if (!m_IsStart) {
                return;
            }
            CheckTimeIntervalSave();
            if (IsRecording() && args) {
                std::vector<int>& list = operateDic[GetDicSaveKey()];
                list.insert(list.end(), args->tileIDs.begin(), args->tileIDs.end());
            }
        }));
    m_Subscriptions.push_back(
        PelkoResponse::onTileIdleLinked.Subscribe([this](const std::shared_ptr<TileIdleLinkedArgs>&) {
            if (m_IsStart) {
                CheckTimeIntervalSave();
            }
        }));
    m_Subscriptions.push_back(
        KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Subscribe([this](const bool& paused) {
            if (paused) {
                Save();
            }
        }));
}

bool PelkoAutoSaver::IsRecording() {
    return KGameSettings::EditorDemo && KGameSettings::replayMode == PelkoReplayMode::DiyRecord;
}

void PelkoAutoSaver::CheckTimeIntervalSave() {
    if (Engine::Time::GetTime() - m_LastSaveTime >= kSaveInterval) {
        Save();
    }
}

void PelkoAutoSaver::Save() {
    m_LastSaveTime = Engine::Time::GetTime();
    if (PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate()) {
        board->_DoSaveRecordData(true, RecordReason::GameOperate);
    }
}

std::string PelkoAutoSaver::GetDicSaveKey() {
    static const char* const kSizeNames[] = {"_36", "_64", "_100", "_144", "_225", "_400"};
    auto size = static_cast<int>(KGameSettings::mapSize);
    std::string name = size >= 0 && size < 6 ? kSizeNames[size] : "_xxx";
    return KGameSettings::picName + "_" + name;
}

const std::vector<int>* PelkoAutoSaver::GetRecordedTiles() const {
    auto found = operateDic.find(GetDicSaveKey());
    return found != operateDic.end() ? &found->second : nullptr;
}

}  // namespace KestinGame::Pelko
