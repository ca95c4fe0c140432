#pragma once

#include <vector>

#include "engine/platform/CommandOption.h"

namespace KavoFramWork {

// The game's own command-line settings beside the host's: the content server, the CDN, the
// built-in keys and the developer switch.
class GameOptions {
public:
    static std::vector<Engine::CommandOption> List();
};

}  // namespace KavoFramWork
