#include "framework/core/kernel/MainLoop.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/ThreadPool.h"
#include "framework/core/kernel/BaseTaskManager.h"
#include "framework/core/kernel/GenericTask.h"
#include "framework/core/kernel/TaskExtension.h"
#include "framework/core/kernel/TaskHelper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KavoFramWork::MainLoop;
using KavoFramWork::TaskHelper;

class MainLoopTest : public TestSupport::EngineFixture {
protected:
    MainLoopTest() { MainLoop::Init(); }
};

TEST_F(MainLoopTest, InitMakesOneHiddenObject) {
    MainLoop* loop = MainLoop::instance();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->GetSceneObject()->GetName(), "[MainLoop]");
    EXPECT_TRUE(loop->GetSceneObject()->GetHideInHierarchy());
    MainLoop::Init();
    EXPECT_EQ(MainLoop::instance(), loop);
}

TEST_F(MainLoopTest, ActionsFromSeveralThreadsRunInLockOrderInOneFrame) {
    // Each worker takes a shared turnstile before queueing, so the order of their enqueues is known.
    std::mutex turn;
    std::vector<int> queued;
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                std::lock_guard lock(turn);
                int value = t * 1000 + i;
                queued.push_back(value);
                MainLoop::DispatchMainQueue([&ran, value] { ran.push_back(value); });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, queued);
}

TEST_F(MainLoopTest, ActionQueuedByAnActionRunsInTheSameDrain) {
    std::vector<int> ran;
    TaskHelper::DispatchMainQueue([&] {
        ran.push_back(1);
        TaskHelper::DispatchMainQueue([&] { ran.push_back(2); });
    });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MainLoopTest, NullActionsAreDropped) {
    // A queued null would fail when run, log the failure and end the frame's drain early.
    TestSupport::LogCapture capture;
    std::vector<int> ran;
    MainLoop::instance()->Enqueue(nullptr);
    TaskHelper::DispatchMainQueue([&] { ran.push_back(1); });
    MainLoop::DispatchMainQueue(nullptr);
    TaskHelper::DispatchMainQueue(nullptr);
    TaskHelper::DispatchMainQueue([&] { ran.push_back(2); });
    TaskHelper::DispatchThread(nullptr);
    Engine::ThreadPool::Shared().WaitIdle();
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(MainLoopTest, FailingActionEndsTheDrainAndTheRestRunNextFrame) {
    TestSupport::LogCapture capture;
    std::vector<int> ran;
    TaskHelper::DispatchMainQueue([&] { ran.push_back(1); });
    TaskHelper::DispatchMainQueue([] { throw std::runtime_error("queued failure"); });
    TaskHelper::DispatchMainQueue([&] { ran.push_back(3); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "queued failure"));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainLoopTest, WorkerResultComesBackOnTheMainThread) {
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    std::thread::id resultThread;
    TaskHelper::DispatchThread([&] {
        workerThread = std::this_thread::get_id();
        TaskHelper::DispatchMainQueue([&] { resultThread = std::this_thread::get_id(); });
    });
    Engine::ThreadPool::Shared().WaitIdle();
    Step();
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resultThread, mainThread);
}

TEST_F(MainLoopTest, WithoutAMainLoopAWorkerActionIsDroppedAndLogged) {
    TestSupport::LogCapture capture;
    Engine::Object::DestroyImmediate(MainLoop::instance()->GetSceneObject());
    std::thread worker([] { MainLoop::DispatchMainQueue([] {}); });
    worker.join();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no main loop"));
}

TEST_F(MainLoopTest, AWorkerGetsNoLoopThatCouldBeFreedUnderItAndQueuesThroughTheLock) {
    TestSupport::LogCapture capture;
    MainLoop* taken = MainLoop::instance();
    std::thread([&] { taken = MainLoop::instance(); }).join();
    EXPECT_EQ(taken, nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "for the main thread"));
    bool ran = false;
    std::thread([&] { MainLoop::DispatchMainQueue([&] { ran = true; }); }).join();
    Step();
    EXPECT_TRUE(ran);
}

class NamedTaskManager final : public KavoFramWork::BaseTaskManager {
protected:
    std::string GetThreadName() const override { return "kernel-tasks"; }
};

// A task whose Run blocks until the test releases it.
class GateTask final : public KavoFramWork::Task {
public:
    void Start() override {}
    void Run() override {
        running.set_value();
        release.get_future().wait();
    }
    std::promise<void> running;
    std::promise<void> release;
};

class TaskManagerTest : public TestSupport::EngineFixture {
protected:
    NamedTaskManager* MakeManager() {
        return Engine::SceneObject::Create("tasks")->AddComponent<NamedTaskManager>();
    }
    // Steps frames until the predicate holds; the worker runs on its own thread meanwhile.
    void StepUntil(const std::function<bool()>& predicate) {
        ASSERT_TRUE(StepUntilInRealTime(predicate, true));
    }
};

TEST_F(TaskManagerTest, GenericTaskRunsOnTheWorkerAndFinishesOnTheMainThread) {
    NamedTaskManager* manager = MakeManager();
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id runThread;
    std::thread::id finishThread;
    manager->AddTask([&] { runThread = std::this_thread::get_id(); },
                     [&] { finishThread = std::this_thread::get_id(); });
    StepUntil([&] { return finishThread != std::thread::id(); });
    EXPECT_NE(runThread, mainThread);
    EXPECT_EQ(finishThread, mainThread);
}

TEST_F(TaskManagerTest, GenericTaskWithoutFinishActionDisposesItself) {
    NamedTaskManager* manager = MakeManager();
    auto task = std::make_shared<KavoFramWork::BaseTaskManager::GenericTask>([] {}, nullptr);
    EXPECT_EQ(task->Name(), "GenericTask");
    manager->AddTask(task);
    StepUntil([&] { return task->IsCompleted(); });
    EXPECT_TRUE(task->IsDisposed());
    EXPECT_EQ(task->CostTime(), -1.0f);
}

TEST_F(TaskManagerTest, ForceStoppedRunningTaskFinishesWithoutOnComplete) {
    NamedTaskManager* manager = MakeManager();
    auto gate = std::make_shared<GateTask>();
    int completed = 0;
    KavoFramWork::Subscription subscription =
        gate->onComplete.Subscribe([&](KavoFramWork::Task*) { ++completed; });
    manager->AddTask(gate);
    gate->running.get_future().wait();
    EXPECT_EQ(manager->GetCurrentRunningTaskName(), "GateTask");
    gate->ForceStop();
    gate->release.set_value();
    StepUntil([&] { return gate->IsCompleted(); });
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(manager->GetCurrentRunningTaskName().empty());
}

TEST_F(TaskManagerTest, NullTasksAndRunActionsAreIgnored) {
    NamedTaskManager* manager = MakeManager();
    manager->AddTask(nullptr);
    manager->AddTask(nullptr, [] {});
    manager->DispatchMainLoop(nullptr);
    EXPECT_EQ(manager->GetTaskQueueCount(), 0);
    Step();
}

TEST_F(TaskManagerTest, DisposeOnCompleteOfACompletedTaskDisposesAtOnce) {
    auto task = std::make_shared<KavoFramWork::BaseTaskManager::GenericTask>([] {}, nullptr);
    task->OnFinish(-1.0f);
    auto waiting = std::make_shared<GateTask>();
    int disposed = 0;
    KavoFramWork::TaskExtension::DisposeOnComplete(task, [&] { ++disposed; });
    EXPECT_EQ(disposed, 1);

    KavoFramWork::TaskExtension::DisposeOnComplete(waiting, [&] { ++disposed; });
    Step(4);
    EXPECT_EQ(disposed, 1);
    waiting->OnFinish(-1.0f);
    Step(2);
    EXPECT_EQ(disposed, 2);
    EXPECT_TRUE(waiting->IsDisposed());
    KavoFramWork::TaskExtension::DisposeOnComplete(nullptr, [&] { ++disposed; });
    EXPECT_EQ(disposed, 2);
}

}  // namespace
