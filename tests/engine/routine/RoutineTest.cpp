/*
 * Checks when routines start, wait, resume and end, by letting them write to a list or a counter
 * and stepping the engine frame by frame. The first step runs inside StartRoutine and later ones
 * run in the frames made by Step, so a routine that waits for the next frame has run once more
 * than the number of frames stepped. A frame lasts 1/60 s, which turns waits in seconds into exact
 * frame numbers. The last test uses no host and moves a routine by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

// Adds nothing to Behaviour: it only gives the routines something to run on.
class Host : public Behaviour {};

class RoutineTest : public TestSupport::EngineFixture {
protected:
    Host* MakeHost() { return SceneObject::Create("host")->AddComponent<Host>(); }
    std::vector<std::string> steps;
};

// The name is taken by value and so lives in the coroutine's own frame across the wait. The list
// is only referenced and must outlive the routine.
Routine Record(std::vector<std::string>& steps, std::string name, YieldInstruction wait) {
    steps.push_back(name + ":begin");
    co_await std::move(wait);
    steps.push_back(name + ":end@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumesOnce) {
    Host* host = MakeHost();
    Step();  // frame 1
    // Started after frame 1 has ended, so the next frame is 2; resuming within the same frame
    // would have written end@1.
    RoutineHandle handle = host->StartRoutine(Record(steps, "r", NextFrame{}));
    EXPECT_EQ(steps, (std::vector<std::string>{"r:begin"}));
    EXPECT_TRUE(handle.IsRunning());
    Step();  // frame 2
    EXPECT_EQ(steps, (std::vector<std::string>{"r:begin", "r:end@2"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsOfEveryKind) {
    Host* host = MakeHost();
    bool flag = false;
    // Shared between the test, which finishes it, and the routine that waits for it.
    auto operation = std::make_shared<AsyncOperation>();
    host->StartRoutine(Record(steps, "frames", WaitFrames{3}));
    host->StartRoutine(Record(steps, "seconds", WaitForSeconds{0.1f}));
    host->StartRoutine(Record(steps, "until", WaitUntil{[&] { return flag; }}));
    host->StartRoutine(Record(steps, "while", WaitWhile{[&] { return !flag; }}));
    host->StartRoutine(Record(steps, "operation", operation));
    // Drops the five begin entries, so that only the ends are compared.
    steps.clear();
    Step(3);  // frames 1..3; 0.1 s is 6 frames of 1/60 s
    EXPECT_EQ(steps, (std::vector<std::string>{"frames:end@3"}));
    // Both changes come after frame 3, so frame 4 is the first that can notice them. The three
    // routines that end there do so in the order they were started.
    flag = true;
    operation->Finish();
    Step(3);  // frames 4..6
    EXPECT_EQ(steps, (std::vector<std::string>{"frames:end@3", "until:end@4", "while:end@4",
                                               "operation:end@4", "seconds:end@6"}));
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroAndRealWaitDoesNot) {
    Host* host = MakeHost();
    Time::SetTimeScale(0.0f);
    host->StartRoutine(Record(steps, "scaled", WaitForSeconds{0.5f}));
    host->StartRoutine(Record(steps, "real", WaitForSecondsRealtime{0.5f}));
    // 0.5 s is 30 frames. The real wait ends at frame 30, while the scaled one has not advanced
    // after 60.
    Step(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"scaled:begin", "real:begin", "real:end@30"}));
    Time::SetTimeScale(1.0f);
    // The scaled wait begins to count only now, and 60 + 30 = 90.
    Step(30);
    EXPECT_EQ(steps.back(), "scaled:end@90");
}

Routine Inner(std::vector<std::string>& steps) {
    steps.push_back("inner:1");
    co_await NextFrame{};
    steps.push_back("inner:2");
}

Routine Outer(std::vector<std::string>& steps) {
    steps.push_back("outer:1");
    co_await Inner(steps);
    steps.push_back("outer:2@" + std::to_string(Time::FrameCount()));
}

// The inner routine's first step runs inside StartRoutine as well. It ends in frame 1, but the
// outer one goes on only in frame 2.
TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndOuterResumesAfterIt) {
    Host* host = MakeHost();
    host->StartRoutine(Outer(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer:1", "inner:1"}));
    Step();  // frame 1: inner ends
    EXPECT_EQ(steps, (std::vector<std::string>{"outer:1", "inner:1", "inner:2"}));
    Step();
    EXPECT_EQ(steps.back(), "outer:2@2");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    Host* host = MakeHost();
    host->StartRoutine(Record(steps, "eof", WaitForEndOfFrame{}));
    Step();
    EXPECT_EQ(steps.back(), "eof:end@1");
}

// Counts its own steps: one at the start and one per frame after that. The counter must outlive
// the routine.
Routine Forever(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByHostDestroy) {
    int byHandle = 0, byDeactivate = 0, byDestroy = 0, other = 0;
    Host* a = MakeHost();
    Host* b = MakeHost();
    Host* c = MakeHost();
    RoutineHandle handle = a->StartRoutine(Forever(byHandle));
    b->StartRoutine(Forever(byDeactivate));
    c->StartRoutine(Forever(byDestroy));
    MakeHost()->StartRoutine(Forever(other));
    Step(2);
    a->StopRoutine(handle);
    b->GetSceneObject()->SetActive(false);
    // Takes effect at the end of the next frame, unlike the two stops above, which act at once.
    Object::Destroy(c->GetSceneObject());
    Step(3);
    // One step at the start plus two frames make 3. The untouched routine goes on through all five
    // frames and reaches 6.
    EXPECT_EQ(byHandle, 3);
    EXPECT_EQ(byDeactivate, 3);
    EXPECT_EQ(byDestroy, 4);  // destroyed at the end of the frame, so one more step
    EXPECT_EQ(other, 6);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(b->StartRoutine(Forever(byDeactivate)));  // an inactive host starts nothing
}

TEST_F(RoutineTest, ARoutineThatDestroysItsHostNowEndsWhenItsStepReturns) {
    // Destroyed from the first step (inside Start) and from a later one (inside the frame).
    for (int destroyAtStep : {1, 2}) {
        Host* host = MakeHost();
        Ref<SceneObject> object(host->GetSceneObject());
        int steps = 0;
        // The captures live in the lambda object and not in the coroutine's frame, so the lambda
        // is kept in a variable that lasts until the routine has ended.
        auto destroying = [&, destroyAtStep, target = host->GetSceneObject()]() -> Routine {
            for (;;) {
                if (++steps == destroyAtStep) {
                    // The host goes away while its routine is in the middle of a step. The rest of
                    // the step, up to the co_await, still runs, so the coroutine must not be freed
                    // before it returns.
                    Object::DestroyImmediate(target);
                }
                co_await NextFrame{};
            }
        };
        host->StartRoutine(destroying());
        Step(3);
        EXPECT_EQ(object, nullptr);
        // No step follows the one that destroyed the host, although three frames were run.
        EXPECT_EQ(steps, destroyAtStep);
        EXPECT_EQ(GetRuntime().GetRoutines().GetRunningCount(), 0u);
    }
}

TEST_F(RoutineTest, StoppingAnOuterRoutineStopsItsNestedOne) {
    Host* host = MakeHost();
    int counter = 0;
    // The nested routine starts in the same step as the outer one, so its counter is 1 before the
    // first frame.
    auto outer = [&]() -> Routine { co_await Forever(counter); };
    RoutineHandle handle = host->StartRoutine(outer());
    Step(2);
    host->StopRoutine(handle);
    Step(2);
    // 1 + 2 frames before the stop and none after it. A nested routine left running would have
    // reached 5.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineTest, AFailingStepEndsOnlyThatRoutine) {
    TestSupport::LogCapture log;
    Host* host = MakeHost();
    int counter = 0;
    auto failing = []() -> Routine {
        // Waits first, so that the exception is thrown inside a frame and not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    };
    RoutineHandle bad = host->StartRoutine(failing());
    host->StartRoutine(Forever(counter));
    Step(3);
    EXPECT_FALSE(bad.IsRunning());
    // One step at the start and one in each of the three frames: the failure in frame 1 did not
    // hold up the other routine.
    EXPECT_EQ(counter, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken step"));
}

TEST_F(RoutineTest, RoutineStepsByHandWithMoveNext) {
    Routine routine = Outer(steps);
    // MoveNext runs to the next wait and returns true, or false once the routine has ended.
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current().GetKind(), YieldKind::Nested);
    // Takes over ownership of the nested routine. Whoever steps by hand has to run it to its end
    // before moving the outer one on.
    std::unique_ptr<Routine> inner = routine.Current().TakeNested();
    // The body is empty because the call in the condition does the work.
    while (inner->MoveNext()) {
    }
    EXPECT_FALSE(routine.MoveNext());
    // No frame was stepped, so the frame count in the last entry is still 0.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer:1", "inner:1", "inner:2", "outer:2@0"}));
}

}  // namespace
