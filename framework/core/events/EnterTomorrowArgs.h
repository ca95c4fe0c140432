#pragma once

#include <chrono>

namespace KestinGame {

// The game clock has entered a new day.
struct EnterTomorrowArgs {
    std::chrono::system_clock::time_point nowTime;
};

}  // namespace KestinGame
