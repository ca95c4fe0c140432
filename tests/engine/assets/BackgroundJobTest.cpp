/*
 * Starts a background job from inside a frame hook, then steps frames to check that its work runs
 * once and its finishing action runs once, on the main thread.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/assets/BackgroundJob.h"
#include "engine/platform/Application.h"
#include "engine/platform/ThreadPool.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class BackgroundJobTest : public TestSupport::EngineFixture {};

TEST_F(BackgroundJobTest, FinishRunsOnceOnTheMainThreadAlsoWhenStartedFromAHook) {
    std::atomic<int> worked{0};
    int finishedOnMain = 0;
    int finished = 0;
    bool started = false;
    // Started while the frame's hooks run: the hook it adds must still be removable.
    GetRuntime().AddFrameHook(FramePhase::AfterUpdate, [&] {
        // The hook runs in every frame, so the flag keeps it to a single job.
        if (!started) {
            started = true;
            BackgroundJob::Run([&] { ++worked; },
                               [&] {
                                   ++finished;
                                   finishedOnMain += Application::IsMainThread() ? 1 : 0;
                               });
        }
    });
    // The frames go on well after the job can have finished, so a finishing action that stayed
    // registered would be counted again.
    for (int i = 0; i < 10; ++i) {
        Step();
        ThreadPool::Shared().WaitIdle();
    }
    EXPECT_EQ(worked.load(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedOnMain, 1);
}

}  // namespace
