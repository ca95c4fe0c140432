#pragma once

#include "engine/routine/Routine.h"

namespace KestinGame {

// The remote-configuration step of the start-up data load, which the data loader awaits before
// it loads its proxies: it starts the remote configuration and goes on at its ready event or
// after 7 s (real time), whichever comes first, then reads the game values and waits for them.
class RemoteConfigStartup {
public:
    static constexpr float kTimeoutSeconds = 7.0f;

    static Engine::Routine Run();
};

}  // namespace KestinGame
