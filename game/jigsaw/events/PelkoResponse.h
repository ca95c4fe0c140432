#pragma once

#include <memory>
#include <type_traits>

#include "framework/core/kernel/Action.h"
#include "game/jigsaw/events/CallMultiSpawnTilesArgs.h"
#include "game/jigsaw/events/GameProcessChangedArgs.h"
#include "game/jigsaw/events/PelkoCompletedArgs.h"
#include "game/jigsaw/events/PelkoExitArgs.h"
#include "game/jigsaw/events/PelkoHintTileArgs.h"
#include "game/jigsaw/events/PelkoInitFinishArgs.h"
#include "game/jigsaw/events/PelkoInitStartArgs.h"
#include "game/jigsaw/events/PelkoPreCompletedArgs.h"
#include "game/jigsaw/events/SavePelkoPlayDataArgs.h"
#include "game/jigsaw/events/TileCompletedArgs.h"
#include "game/jigsaw/events/TileIdleLinkedArgs.h"

namespace KestinGame::Pelko {

// The static event hub of the jigsaw core. Raisers make one record per raising and raise only
// when there are subscribers. Main thread only.
struct PelkoResponse {
    template <class T>
    using Event = KavoFramWork::Action<std::shared_ptr<T>>;

    static inline KavoFramWork::Action<GameProcessChangedArgs> onGameProcessChanged;
    static inline Event<PelkoInitStartArgs> onJigsawInitStart;
    static inline Event<PelkoInitFinishArgs> onJigsawInitFinish;
    static inline Event<PelkoExitArgs> onJigsawExit;
    static inline Event<TileCompletedArgs> onTileCompleted;
    static inline Event<TileIdleLinkedArgs> onTileIdleLinked;
    static inline Event<PelkoHintTileArgs> onJigsawHintTile;
    static inline Event<PelkoPreCompletedArgs> onJigsawPreCompleted;
    static inline Event<PelkoCompletedArgs> onJigsawCompleted;
    static inline Event<SavePelkoPlayDataArgs> onSaveJigsawPlayData;
    // A hint that costs nothing (the auto-replay).
    static inline KavoFramWork::Action<> CallUseHint_Free;
    // Completes a tile by id for free (the recording mode).
    static inline KavoFramWork::Action<int> CallFinishTileWithId_Free;
    static inline Event<CallMultiSpawnTilesArgs> OnCallMultiSpawnTiles;
    // A dragged tray item left the strip or came back into it.
    static inline KavoFramWork::Action<> UserDragItemStatusChanged;
    // A tile was dragged out of the tray.
    static inline KavoFramWork::Action<> OnUserDragItemOut;

    // Raises the event with the record when it has subscribers.
    template <class T>
    static void Raise(const Event<T>& event, std::type_identity_t<T> args) {
        if (event.HasSubscribers()) {
            event.Invoke(std::make_shared<T>(std::move(args)));
        }
    }
};

}  // namespace KestinGame::Pelko
