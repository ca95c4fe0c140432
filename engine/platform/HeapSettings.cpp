#include "engine/platform/HeapSettings.h"

#include <malloc.h>

#include <atomic>

#include "engine/log/Log.h"

namespace Engine {

namespace {

std::atomic<bool> g_TrimRequested{false};
// When the trim that was asked for is due on the frames' clock; below 0 when none waits. Main
// thread only.
double g_TrimDue = -1.0;

}  // namespace

void HeapSettings::Apply() {
    // Setting the thresholds also stops glibc from moving them after each large free.
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1 || mallopt(M_TRIM_THRESHOLD, kKeptFree) != 1 ||
        mallopt(M_ARENA_MAX, kArenas) != 1) {
        Log::Warning("HeapSettings: the allocator refused its settings");
    }
}

void HeapSettings::RequestTrim() {
    g_TrimRequested.store(true);
}

void HeapSettings::Freed(std::size_t bytes) {
    if (bytes >= kTrimAtOnce) {
        malloc_trim(0);
    } else if (bytes >= kTrimWorthy) {
        RequestTrim();
    }
}

bool HeapSettings::TrimIfDue(double seconds) {
    if (g_TrimRequested.exchange(false) && g_TrimDue < 0) {
        g_TrimDue = seconds + kTrimDelaySeconds;
    }
    if (g_TrimDue >= 0 && seconds < g_TrimDue - kTrimDelaySeconds) {
        g_TrimDue = seconds + kTrimDelaySeconds;  // another clock (a new runtime's) started since
    }
    if (g_TrimDue < 0 || seconds < g_TrimDue) {
        return false;
    }
    g_TrimDue = -1.0;
    malloc_trim(0);
    return true;
}

}  // namespace Engine
