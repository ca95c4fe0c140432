#pragma once

#include "game/jigsaw/registry/IKGame.h"

namespace KestinGame {

// The base of every game controller: a game that loads at once and exits through the
// framework's exit request.
class CBaseGameCtrl : public IKGame {
public:
    explicit CBaseGameCtrl(KGame kind) : curGame(kind) {}

    IKGame* OnInit() override { return this; }
    bool EnterGame() override;
    // Dispatches the framework's exit request with the kind and the reason, then OnExitSuccess.
    bool ExitGame(ExitGameReason reason) override;
    bool TryAbortEnterGame() override { return false; }
    bool DataLoadFinished() const override { return true; }
    float GetProcess() const override { return 1.0f; }
    bool DataLoadSuccess() const override { return true; }
    void OnEnterResultGet(bool) override {}
    void OnExitSuccess() override {}
    KGame CurGame() const final { return curGame; }

protected:
    KGame curGame;
};

}  // namespace KestinGame
