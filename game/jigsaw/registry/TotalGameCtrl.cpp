/*
 * Guards and drives the entry into a game, then its exit or abort. TryEnterGame stores the
 * puzzle's settings and starts a routine that polls the controller once a frame, passing on rising
 * progress until loading ends. Two pieces of state decide what is allowed: isInEnterProcess covers
 * the whole entry, while curGame names the game being entered or played. An entry needs both to be
 * clear, and an exit is ignored while the first is set.
 */
#include "game/jigsaw/registry/TotalGameCtrl.h"

#include "engine/log/Log.h"
#include "framework/core/kernel/RoutineController.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"

namespace KestinGame {

namespace {

std::string KindText(KGame kind) {
    return std::to_string(static_cast<int>(kind));
}

}  // namespace

void TotalGameCtrl::OnInit() {
    dic.clear();
    dic[KGame::Jigsaw] = std::make_shared<Pelko::PelkoGameCtrl>(KGame::Jigsaw);
}

void TotalGameCtrl::TryEnterGame(const std::string& picName, Pelko::PelkoMapSizeType mapSize,
                                 bool useRecordData, FinishCallback onFinished, ProgressCallback onProgress) {
    Engine::Log::Info("TryEnterGame picName:" + picName +
                      " mapSize:" + std::to_string(static_cast<int>(mapSize)) +
                      " useRecordData:" + (useRecordData ? "True" : "False"));
    // A refused entry must leave the settings of a running game alone.
    if (!CanEnter(KGame::Jigsaw)) {
        return;
    }
    KGameSettings::picName = picName;
    KGameSettings::mapSize = mapSize;
    KGameSettings::LoadRecordData = useRecordData;
    int countX = 0;
    int countY = 0;
    Pelko::PelkoUtil::GetTilesCount(mapSize, countX, countY);
    _TryEnterGame(KGame::Jigsaw, std::move(onFinished), std::move(onProgress));
}

bool TotalGameCtrl::CanEnter(KGame kind) const {
    if (isInEnterProcess) {
        Engine::Log::Error("注意！！ 连着n次进入游戏请求 检查逻辑!");
        return false;
    }
    if (kind == KGame::None) {
        Engine::Log::Error("TryEnterGame property jigsaw game is none");
        return false;
    }
    if (curGame != KGame::None) {
        Engine::Log::Error("TryEnterGame But curGame is not none, need dispose! " + KindText(curGame));
        return false;
    }
    if (!dic.contains(kind)) {
        Engine::Log::Error("TryEnterGame Game is not regist! " + KindText(kind));
        return false;
    }
    return true;
}

void TotalGameCtrl::_TryEnterGame(KGame kind, FinishCallback onFinished, ProgressCallback onProgress) {
    if (!CanEnter(kind)) {
        return;
    }
    enterGameProcess._Reset();
    isInEnterProcess = true;
    auto finish = [this, onFinished = std::move(onFinished)] {
        // The flag drops before the callback runs, so after a failed load onFinished can start
        // another entry at once; CanEnter would refuse it otherwise.
        isInEnterProcess = false;
        if (onFinished) {
            onFinished(enterGameProcess);
        }
    };
    auto progress = [onProgress = std::move(onProgress)](float value) {
        if (onProgress) {
            onProgress(value);
        }
    };
    KavoFramWork::RoutineController::DoRoutine(
        Cor_DoEnterGame(dic.at(kind), std::move(finish), std::move(progress)));
}

// The controller and both callbacks are taken by value because the routine outlives its caller:
// its frame keeps them alive across each wait.
Engine::Routine TotalGameCtrl::Cor_DoEnterGame(std::shared_ptr<IKGame> controller,
                                               std::function<void()> finish, ProgressCallback progress) {
    // Set before the outcome is known, so that TryAbortGame can find the controller while it
    // loads.
    curGame = controller->CurGame();
    co_await Engine::NextFrame{};
    enterGameProcess.process = 0.0f;
    enterGameProcess.status = EnterGameProcess::EnterGameStatus::Inloading;
    bool started = controller->EnterGame();
    progress(enterGameProcess.process);
    while (started && !controller->DataLoadFinished()) {
        float value = controller->GetProcess();
        // Drops in the controller's value are held back: readings of 0.4, 0.3 and 0.5 are reported
        // as 0.4 and 0.5.
        if (value > enterGameProcess.process) {
            enterGameProcess.process = value;
            progress(value);
        }
        co_await Engine::NextFrame{};
    }
    enterGameProcess.status = EnterGameProcess::EnterGameStatus::Finished;
    enterGameProcess.isSuccess = controller->DataLoadSuccess();
    // A failed load also ends at 1, so success must be read from isSuccess and not from the
    // progress.
    enterGameProcess.process = 1.0f;
    progress(1.0f);
    // Cleared before finish, so the callback already sees that no game is current.
    if (!enterGameProcess.isSuccess) {
        curGame = KGame::None;
    }
    finish();
}

void TotalGameCtrl::TryExitGame(ExitGameReason reason) {
    TryExitGame(curGame, reason);
}

// The kind must be the current one. With no game running, the one-argument form passes None, which
// is not registered, so it only logs an error.
void TotalGameCtrl::TryExitGame(KGame kind, ExitGameReason reason) {
    if (isInEnterProcess) {
        return;
    }
    if (kind != curGame) {
        Engine::Log::Error("Exit Game Failed " + KindText(curGame) + " " + KindText(kind));
        return;
    }
    auto found = dic.find(kind);
    if (found == dic.end()) {
        Engine::Log::Error("Game is not regist! " + KindText(kind));
        curGame = KGame::None;
        return;
    }
    // A controller that refuses (still loading) keeps its game current.
    if (found->second->ExitGame(reason)) {
        curGame = KGame::None;
    }
}

bool TotalGameCtrl::TryAbortGame() {
    auto found = dic.find(curGame);
    if (found != dic.end() && found->second->TryAbortEnterGame()) {
        // The game is released at once, but isInEnterProcess stays set until the entry routine
        // ends, so a new entry is refused until then.
        curGame = KGame::None;
        return true;
    }
    return false;
}

}  // namespace KestinGame
