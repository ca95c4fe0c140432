#pragma once

#include <cstdint>

namespace KavoFramWork {

// Two whole-second limits of a download attempt: from its start and since data last arrived;
// a value below 1 means no such limit. None (-1, -1) stands for the queue's default.
struct NetLoadTimeoutInfo {
    std::int32_t timeout_FromStartTime = -1;
    std::int32_t timeout_FromLastReceiveTime = -1;

    constexpr NetLoadTimeoutInfo() = default;
    constexpr NetLoadTimeoutInfo(std::int32_t fromStart, std::int32_t fromLastReceive)
        : timeout_FromStartTime(fromStart), timeout_FromLastReceiveTime(fromLastReceive) {}

    // (-1, -1): the queue's default.
    static constexpr NetLoadTimeoutInfo None() { return {}; }
    // (seconds, -1).
    static constexpr NetLoadTimeoutInfo FromStartTime(std::int32_t seconds) { return {seconds, -1}; }
    // (-1, seconds).
    static constexpr NetLoadTimeoutInfo FromLastReceiveTime(std::int32_t seconds) { return {-1, seconds}; }
    // (fromStart, fromLastReceive).
    static constexpr NetLoadTimeoutInfo FromStartTimeAndLastReceiveTime(std::int32_t fromStart,
                                                                        std::int32_t fromLastReceive) {
        return {fromStart, fromLastReceive};
    }
    // True when both halves are -1.
    constexpr bool IsNone() const { return timeout_FromStartTime == -1 && timeout_FromLastReceiveTime == -1; }
    // True when both halves are equal.
    constexpr bool IsEqual(const NetLoadTimeoutInfo& other) const {
        return timeout_FromStartTime == other.timeout_FromStartTime &&
               timeout_FromLastReceiveTime == other.timeout_FromLastReceiveTime;
    }
};

}  // namespace KavoFramWork
