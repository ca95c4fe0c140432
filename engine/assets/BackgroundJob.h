#pragma once

#include <functional>

namespace Engine {

// Work for the engine's thread pool whose result the main thread takes in a later frame.
class BackgroundJob {
public:
    // Runs `work` on a worker, then `finish` on the main thread before the first Update after
    // the work has ended. Neither runs when the engine stops first (the work may still run).
    static void Run(std::function<void()> work, std::function<void()> finish);
};

}  // namespace Engine
