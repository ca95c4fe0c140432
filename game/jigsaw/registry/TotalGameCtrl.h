#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Singleton.h"
#include "game/jigsaw/registry/EnterGameProcess.h"
#include "game/jigsaw/registry/IKGame.h"

namespace KestinGame {

// The single door through which a puzzle starts and stops: one controller per game kind, the
// settings of the puzzle about to be played, the frame-stepped entry that drives a controller's
// loading with a progress that never decreases, and exit and abort requests. Main thread only.
class TotalGameCtrl final : public KavoFramWork::Singleton<TotalGameCtrl> {
public:
    using FinishCallback = std::function<void(const EnterGameProcess&)>;
    using ProgressCallback = std::function<void(float)>;

    // The grid size chosen in the difficulty window, read by the save and share actions.
    Pelko::PelkoMapSizeType CurSelectMapSize = Pelko::PelkoMapSizeType::_36;

    // Enters the jigsaw game with the picture and size; a refused request changes no setting of
    // the running game and calls neither callback.
    void TryEnterGame(const std::string& picName, Pelko::PelkoMapSizeType mapSize, bool useRecordData,
                      FinishCallback onFinished = {}, ProgressCallback onProgress = {});
    // Exits the current game (ignored while a game is being entered).
    void TryExitGame(ExitGameReason reason);
    void TryExitGame(KGame kind, ExitGameReason reason);
    // Aborts the entry when the controller accepts; the entry still ends later.
    bool TryAbortGame();
    // The registered controller of the kind when it is a T, else null.
    template <class T>
    T* TryGetGameCtrl(KGame kind) const {
        auto found = dic.find(kind);
        return found != dic.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
    }

    KGame CurGame() const { return curGame; }
    bool IsInEnterProcess() const { return isInEnterProcess; }
    const EnterGameProcess& GetEnterGameProcess() const { return enterGameProcess; }

protected:
    void OnInit() override;

private:
    friend class KavoFramWork::Singleton<TotalGameCtrl>;
    TotalGameCtrl() = default;

    // The guarded start of an entry; false (logged) when refused.
    bool CanEnter(KGame kind) const;
    void _TryEnterGame(KGame kind, FinishCallback onFinished, ProgressCallback onProgress);
    Engine::Routine Cor_DoEnterGame(std::shared_ptr<IKGame> controller, std::function<void()> finish,
                                    ProgressCallback progress);

    std::map<KGame, std::shared_ptr<IKGame>> dic;
    KGame curGame = KGame::None;
    bool isInEnterProcess = false;
    EnterGameProcess enterGameProcess;
};

}  // namespace KestinGame
