/*
 * Keeps the order of completed tiles per picture and size while recording, and saves everything
 * pending when the app pauses. Lists are filled only between the init-finish and exit events,
 * which switch m_IsStart.
 */
#include "game/jigsaw/registry/PelkoAutoSaver.h"

#include "framework/core/kernel/GameSystem.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"

namespace KestinGame::Pelko {

void PelkoAutoSaver::OnInit() {
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawInitFinish.Subscribe([this](const std::shared_ptr<PelkoInitFinishArgs>&) {
            m_IsStart = true;
            if (IsRecording()) {
                // Drops the list of an earlier run under this key, so that a recording holds one
                // run only.
                operateDic.erase(GetDicSaveKey());
            }
        }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawExit.Subscribe(
        [this](const std::shared_ptr<PelkoExitArgs>&) { m_IsStart = false; }));
    m_Subscriptions.push_back(
        PelkoResponse::onTileCompleted.Subscribe([this](const std::shared_ptr<TileCompletedArgs>& args) {
            if (m_IsStart && IsRecording() && args) {
                std::vector<int>& list = operateDic[GetDicSaveKey()];
                list.insert(list.end(), args->tileIDs.begin(), args->tileIDs.end());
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

void PelkoAutoSaver::Save() {
    // The board goes first so that its latest changes are part of the commit. Without a board,
    // other pending saves are still committed.
    if (PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate()) {
        board->_DoSaveRecordData(true, RecordReason::GameOperate);
    }
    if (KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Get()) {
        committer->CommitNow();
    }
}

std::string PelkoAutoSaver::GetDicSaveKey() {
    static const char* const kSizeNames[] = {"_36", "_64", "_100", "_144", "_225", "_400"};
    auto size = static_cast<int>(KGameSettings::mapSize);
    // Size index 1 of picture "cat" gives "cat__64", with two underscores; an index outside 0..5
    // gives "cat__xxx".
    std::string name = size >= 0 && size < 6 ? kSizeNames[size] : "_xxx";
    return KGameSettings::picName + "_" + name;
}

const std::vector<int>* PelkoAutoSaver::GetRecordedTiles() const {
    auto found = operateDic.find(GetDicSaveKey());
    // The pointer leads into the map and is good only until the same puzzle starts again while
    // recording, which erases the entry.
    return found != operateDic.end() ? &found->second : nullptr;
}

}  // namespace KestinGame::Pelko
