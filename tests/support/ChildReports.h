#pragma once

#include <unistd.h>

#include <cstdint>
#include <optional>

namespace TestSupport {

// The counts a forked child writes to a pipe, one 32-bit value each, as the kill tests read them.

// The next report, or none when the child died first.
inline std::optional<std::int32_t> NextReport(int report) {
    std::int32_t value = 0;
    return read(report, &value, sizeof value) == sizeof value ? std::optional<std::int32_t>(value)
                                                              : std::nullopt;
}

// The last count the child reported before it died; -1 for none.
inline std::int32_t LastReported(int report) {
    std::int32_t last = -1;
    while (std::optional<std::int32_t> value = NextReport(report)) {
        last = *value;
    }
    return last;
}

}  // namespace TestSupport
