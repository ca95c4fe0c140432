#pragma once

#include <cstddef>

namespace Engine {

// Process-wide allocator settings. Decoded images, their uploads and the renderer's copies are
// large; mapped on their own, every load paid for fresh zeroed pages again (half of a cached board
// start went to page faults). So blocks up to kLargeBlock come from the heap, which keeps up to
// kKeptFree free at its top for the next load, and the free heap goes back to the system a while
// after large blocks were freed (RequestTrim): memory stays flat without faults on every load.
// The while is counted on the frames' clock, so that a run whose clock runs ahead of real time
// (a headless soak) hands memory back at the same moments of play as a player's game does.
// Every thread allocates from that one heap: a worker's own arena never hands its free top back
// (a trim reaches only the main heap's), so each kept a freed screen-size block resident.
class HeapSettings {
public:
    static constexpr int kLargeBlock = 32 << 20;  // glibc's largest threshold: a 2048^2 picture fits
    static constexpr int kKeptFree = 64 << 20;
    static constexpr int kArenas = 1;
    static constexpr double kTrimDelaySeconds = 1.0;
    static constexpr std::size_t kTrimWorthy = std::size_t{512} << 10;  // a thumbnail
    static constexpr std::size_t kTrimAtOnce = std::size_t{8} << 20;    // above a UI atlas

    // Idempotent; safe to call from any thread. Called before the first thread other than the
    // main one allocates: that allocation fixes how many heaps there may be.
    static void Apply();
    // Asks for the free heap to be handed back kTrimDelaySeconds after the first TrimIfDue that
    // sees the request, so that a load soon after still finds its pages; safe from any thread.
    static void RequestTrim();
    // Notes that a block of the size was freed: from kTrimAtOnce up the free heap goes back at
    // once (such a block is a board's picture or mask set, on the GPU or its CPU copy just
    // uploaded: the next large block rarely fits its hole, and a texture's own GPU copy, made
    // beside its CPU copy, never does); from kTrimWorthy up a trim is requested.
    static void Freed(std::size_t bytes);
    // Hands the free heap back when a requested trim is due at `seconds` on the frames' clock;
    // true when it did. Requests made while one waits are served with it. The runtime calls it
    // after each frame, on the main thread.
    static bool TrimIfDue(double seconds);
};

}  // namespace Engine
