#pragma once

namespace Engine {

// SIGINT and SIGTERM for a windowed run. SDL would turn them into a quit event that only a loop
// still pumping events sees; caught here instead, each becomes a quit request of the run at its
// next pump, as a close of the window does. The first signal gives both back their default action,
// as Release does once the run is ending, so that a further one ends the process at once.
class QuitSignals {
public:
    // Catches both signals (SDL is to be told to leave them alone before it starts).
    static void Catch();
    // Whether a signal came since the last call.
    static bool TakeCaught();
    // The dispositions from before Catch again; nothing when they were not caught.
    static void Release();
};

}  // namespace Engine
