#pragma once

#include <chrono>
#include <cstddef>

namespace Engine {

// Process-wide allocator settings. Decoded images, their uploads and the renderer's copies are
// large; mapped on their own, every load paid for fresh zeroed pages again (half of a cached board
// start went to page faults). So blocks up to kLargeBlock come from the heap, which keeps up to
// kKeptFree free at its top for the next load, and the free heap goes back to the system a while
// after large blocks were freed (RequestTrim): memory stays flat without faults on every load.
// Every thread allocates from that one heap: a worker's own arena never hands its free top back
// (a trim reaches only the main heap's), so each kept a freed screen-size block resident.
class HeapSettings {
public:
    static constexpr int kLargeBlock = 32 << 20;  // glibc's largest threshold: a 2048^2 picture fits
    static constexpr int kKeptFree = 64 << 20;
    static constexpr int kArenas = 1;
    static constexpr std::chrono::seconds kTrimDelay{1};
    static constexpr std::size_t kTrimWorthy = std::size_t{512} << 10;  // a thumbnail

    // Idempotent; safe to call from any thread.
    static void Apply();
    // Asks for the free heap to be handed back kTrimDelay from the first request not yet served,
    // so that a load soon after still finds its pages; safe to call from any thread.
    static void RequestTrim();
    // Notes that a block of the size was freed: from kTrimWorthy up it requests a trim.
    static void Freed(std::size_t bytes) {
        if (bytes >= kTrimWorthy) {
            RequestTrim();
        }
    }
    // Hands the free heap back when a requested trim is due at `now`; true when it did. The
    // runtime calls it after each frame.
    static bool TrimIfDue(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
};

}  // namespace Engine
