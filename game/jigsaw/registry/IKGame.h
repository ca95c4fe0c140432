#pragma once

#include "framework/core/events/KGame.h"
#include "game/jigsaw/core/ExitGameReason.h"

namespace KestinGame {

// A game controller as the registry drives it.
class IKGame {
public:
    virtual ~IKGame() = default;
    virtual IKGame* OnInit() = 0;
    // Starts loading; false when the controller refuses.
    virtual bool EnterGame() = 0;
    // Leaves the game; false when the controller refuses.
    virtual bool ExitGame(ExitGameReason reason) = 0;
    // Told when the controller's own loading has ended.
    virtual void OnEnterResultGet(bool success) = 0;
    virtual void OnExitSuccess() = 0;
    virtual bool TryAbortEnterGame() = 0;
    virtual KGame CurGame() const = 0;
    virtual bool DataLoadFinished() const = 0;
    // Load progress 0..1.
    virtual float GetProcess() const = 0;
    virtual bool DataLoadSuccess() const = 0;
};

}  // namespace KestinGame
