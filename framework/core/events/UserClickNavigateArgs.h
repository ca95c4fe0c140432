#pragma once

#include "framework/core/events/GameMainWindowNavigateType.h"

namespace KestinGame {

// A request to show a page of the main window.
struct UserClickNavigateArgs {
    PelkoParade::UI::GameMainWindowNavigateType type = PelkoParade::UI::GameMainWindowNavigateType::Gallery;
};

}  // namespace KestinGame
