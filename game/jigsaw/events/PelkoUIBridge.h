#pragma once

#include <memory>

#include "framework/core/kernel/Action.h"
#include "game/jigsaw/events/PelkoBlockFilterChangedArgs.h"
#include "game/jigsaw/events/PelkoGameLoadingViewExitArgs.h"
#include "game/jigsaw/events/PelkoPreViewStatusChangedArgs.h"

namespace KestinGame::Pelko::UI {

// The static event hub of the jigsaw screens. Main thread only.
struct PelkoUIBridge {
    struct NormalJigsaw {
        static inline KavoFramWork::Action<std::shared_ptr<PelkoBlockFilterChangedArgs>>
            onJigsawBlockFilterChanged;
        static inline KavoFramWork::Action<std::shared_ptr<PelkoPreViewStatusChangedArgs>>
            onJigsawPreViewStatusChanged;
        // The game view's back button asks to return to the screen the picture came from.
        static inline KavoFramWork::Action<> GameViewClickReturnMainMeu;
        // Asks the game view to run its back button.
        static inline KavoFramWork::Action<> CallGameViewRunBackButtonFunc;
        static inline KavoFramWork::Action<std::shared_ptr<PelkoGameLoadingViewExitArgs>>
            onJigsawGameLoadingViewExit;
    };
};

}  // namespace KestinGame::Pelko::UI
