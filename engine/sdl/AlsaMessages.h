#pragma once

namespace Engine {

// alsa-lib writes its own errors straight to stderr, several lines for a machine without a sound
// card; SDL's ALSA driver loads the same library. Routing them to the engine log at info level
// leaves the player the one line the audio device writes when sound is off.
class AlsaMessages {
public:
    // Installs the route for the process; harmless to call again.
    static void RouteToLog();
};

}  // namespace Engine
