#include <gtest/gtest.h>

#include <malloc.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/platform/HeapSettings.h"

namespace {

using Engine::HeapSettings;

// The size of a decoded 1024 x 1024 picture.
[[maybe_unused]] constexpr std::size_t kPictureBytes = std::size_t{4} << 20;

[[maybe_unused]] void* Touched(std::size_t bytes) {
    auto* block = static_cast<volatile char*>(std::malloc(bytes));
    for (std::size_t i = 0; i < bytes; i += 4096) {
        block[i] = 1;
    }
    return const_cast<char*>(block);
}

[[maybe_unused]] long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Any trim left waiting by another test is served.
void ServeWaitingTrim() {
    HeapSettings::TrimIfDue(1e9);
    HeapSettings::TrimIfDue(2e9);
}

// A block a worker freed goes back to the system at the trim, as the main thread's do: a worker's
// own arena would keep it resident.
TEST(HeapSettingsTest, AWorkersFreedBlockGoesBackAtTheTrim) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator replaces the one these settings tune";
#else
    HeapSettings::Apply();
    ServeWaitingTrim();
    constexpr std::size_t kScreenBytes = std::size_t{1080} * 1920 * 4;
    std::thread([] { std::free(Touched(kScreenBytes)); }).join();
    long before = ResidentKiB();
    HeapSettings::RequestTrim();
    ASSERT_FALSE(HeapSettings::TrimIfDue(0.0)) << "the delay starts";
    ASSERT_TRUE(HeapSettings::TrimIfDue(HeapSettings::kTrimDelaySeconds));
    EXPECT_LT(ResidentKiB(), before - static_cast<long>(kScreenBytes / 1024 / 2));
#endif
}

// A picture-size block comes from the heap, and the next one reuses its pages: no fresh mapping.
TEST(HeapSettingsTest, APictureSizeBlockIsServedFromTheHeapAndReused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator replaces the one these settings tune";
#else
    HeapSettings::Apply();
    std::size_t mapped = mallinfo2().hblks;
    void* first = Touched(kPictureBytes);
    EXPECT_EQ(mallinfo2().hblks, mapped) << "not mapped on its own";
    std::free(first);
    void* second = Touched(kPictureBytes);
    EXPECT_EQ(mallinfo2().hblks, mapped);
    std::free(second);
#endif
}

TEST(HeapSettingsTest, ARequestedTrimIsDueOnceTheDelayAfterItWasFirstSeen) {
    ServeWaitingTrim();
    EXPECT_FALSE(HeapSettings::TrimIfDue(10.0)) << "nothing requested";
    HeapSettings::Freed(1024);
    EXPECT_FALSE(HeapSettings::TrimIfDue(20.0)) << "a small block asks for nothing";
    HeapSettings::Freed(HeapSettings::kTrimWorthy);
    EXPECT_FALSE(HeapSettings::TrimIfDue(30.0)) << "the delay starts";
    HeapSettings::RequestTrim();  // a later request does not postpone it
    EXPECT_FALSE(HeapSettings::TrimIfDue(30.5));
    EXPECT_TRUE(HeapSettings::TrimIfDue(30.0 + HeapSettings::kTrimDelaySeconds));
    EXPECT_FALSE(HeapSettings::TrimIfDue(300.0)) << "served once, with the request made while it waited";
}

// A runtime made after another starts its clock again: a trim the first left waiting is due on
// the new clock, not when it passes the old one's time.
TEST(HeapSettingsTest, AWaitingTrimFollowsAClockThatStartedAgain) {
    ServeWaitingTrim();
    HeapSettings::RequestTrim();
    EXPECT_FALSE(HeapSettings::TrimIfDue(500.0));
    EXPECT_FALSE(HeapSettings::TrimIfDue(3.0));
    EXPECT_TRUE(HeapSettings::TrimIfDue(3.0 + HeapSettings::kTrimDelaySeconds));
}

}  // namespace
