#pragma once

#include <chrono>
#include <thread>

namespace TestSupport {

// The bound of every wait for work that real time finishes (threads, files, processes, the
// network): long enough for a machine busy with other builds. A passing test never reaches it.
inline constexpr std::chrono::seconds kRealTimeBound{180};

// Calls step until the condition holds, for at most kRealTimeBound; answers the condition.
template <class Condition, class Step>
bool WaitInRealTime(Condition&& condition, Step&& step) {
    const auto limit = std::chrono::steady_clock::now() + kRealTimeBound;
    while (!condition() && std::chrono::steady_clock::now() < limit) {
        step();
    }
    return condition();
}

// The pause between two looks at what other threads or processes make true.
inline void LookAgain() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The same for a condition that other threads or processes make true: looks every millisecond.
template <class Condition>
bool WaitInRealTime(Condition&& condition) {
    return WaitInRealTime(condition, LookAgain);
}

}  // namespace TestSupport
