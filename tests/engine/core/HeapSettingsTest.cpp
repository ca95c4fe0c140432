/*
 * Checks, through the count of mapped blocks in glibc's mallinfo2, that a large allocation still
 * gets its own mapping after an earlier one was freed.
 */
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>

#include "engine/platform/HeapSettings.h"

namespace {

// The size of a decoded 1024 x 1024 picture.
constexpr std::size_t kPictureBytes = std::size_t{4} << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif

std::size_t MappedBlocks() {
    return mallinfo2().hblks;
}

void* Touched(std::size_t bytes) {
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    block[0] = 1;
    return const_cast<char*>(block);
}

TEST(HeapSettingsTest, ALargeBlockIsMappedOnItsOwnEvenAfterOneWasFreed) {
    if (kSanitizerHeap) {
        GTEST_SKIP() << "the sanitizer's allocator replaces the one these settings tune";
    }
    Engine::HeapSettings::Apply();
    // Freeing a mapped block normally makes glibc raise its mapping threshold, and the next block
    // of that size would then come from the heap.
    std::free(Touched(kPictureBytes));
    std::size_t before = MappedBlocks();
    void* second = Touched(kPictureBytes);
    EXPECT_EQ(MappedBlocks(), before + 1);
    std::free(second);
    EXPECT_EQ(MappedBlocks(), before);
}

}  // namespace
