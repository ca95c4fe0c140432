#include <gtest/gtest.h>

#include <atomic>

#include "engine/platform/ThreadPool.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(ThreadPoolTest, RunsEveryJobAndSurvivesAFailingOne) {
    TestSupport::LogCapture log;
    std::atomic<int> done{0};
    {
        Engine::ThreadPool pool(3);
        pool.Enqueue([] { throw std::runtime_error("job broke"); });
        for (int i = 0; i < 100; ++i) {
            pool.Enqueue([&] { ++done; });
        }
        pool.Enqueue(nullptr);
        pool.WaitIdle();
    }
    EXPECT_EQ(done, 100);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "job broke"));
}

}  // namespace
