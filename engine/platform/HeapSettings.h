#pragma once

namespace Engine {

// Process-wide allocator settings. Decoded images and their staging buffers are large and
// short-lived; with glibc's sliding threshold they end up inside the heap once one has been freed,
// and the heap then keeps their pages after they are gone. Blocks from kLargeBlock up are mapped on
// their own and so go back to the system when freed.
class HeapSettings {
public:
    static constexpr int kLargeBlock = 1 << 20;

    // Idempotent; safe to call from any thread.
    static void Apply();
};

}  // namespace Engine
