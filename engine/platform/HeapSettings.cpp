#include "engine/platform/HeapSettings.h"

#include <malloc.h>

#include <atomic>

#include "engine/log/Log.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// When the requested trim is due, in the clock's ticks; 0 when none is.
std::atomic<Clock::rep> g_TrimDue{0};

}  // namespace

void HeapSettings::Apply() {
    // Setting the thresholds also stops glibc from moving them after each large free.
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1 || mallopt(M_TRIM_THRESHOLD, kKeptFree) != 1 ||
        mallopt(M_ARENA_MAX, kArenas) != 1) {
        Log::Warning("HeapSettings: the allocator refused its settings");
    }
}

void HeapSettings::RequestTrim() {
    Clock::rep due = (Clock::now() + kTrimDelay).time_since_epoch().count();
    Clock::rep none = 0;
    g_TrimDue.compare_exchange_strong(none, due);
}

bool HeapSettings::TrimIfDue(Clock::time_point now) {
    Clock::rep due = g_TrimDue.load();
    if (due == 0 || now.time_since_epoch().count() < due || !g_TrimDue.compare_exchange_strong(due, 0)) {
        return false;
    }
    malloc_trim(0);
    return true;
}

}  // namespace Engine
