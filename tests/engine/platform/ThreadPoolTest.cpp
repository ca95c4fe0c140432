/*
 * Checks that the pool runs its jobs to the end despite one that throws, and that RunBeside
 * finishes its job even when no worker is free.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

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
        // An empty job must neither crash a worker nor keep WaitIdle from returning.
        pool.Enqueue(nullptr);
        pool.WaitIdle();
    }
    EXPECT_EQ(done, 100);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "job broke"));
}

// Beside the caller on a free worker; with every worker held, the caller runs the job itself
// instead of waiting on the queue, and the job runs once.
TEST(ThreadPoolTest, RunBesideRunsTheJobOnceWhetherAWorkerIsFreeOrNot) {
    Engine::ThreadPool pool(1);
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    bool here = false;
    pool.RunBeside([&] { ranOn = std::this_thread::get_id(); }, [&] { here = true; });
    EXPECT_TRUE(here);
    EXPECT_NE(ranOn, std::thread::id{}) << "the job ran before the call returned";

    std::promise<void> release;
    // A shared future can be copied into the job, which a plain future would not allow.
    std::shared_future<void> released = release.get_future().share();
    pool.Enqueue([released] { released.wait(); });
    int runs = 0;
    pool.RunBeside(
        [&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        },
        [] {});
    EXPECT_EQ(ranOn, caller) << "the only worker is held";
    // The held worker must be let go before WaitIdle, which would otherwise wait for ever. Once
    // idle, the pool has also dealt with anything RunBeside left queued, so the count is final.
    release.set_value();
    pool.WaitIdle();
    EXPECT_EQ(runs, 1) << "the worker that takes it late leaves it";
}

}  // namespace
