/*
 * Builds sequences of float and transform tweens, moves a test clock on frame by frame, and
 * compares the values and a log of callbacks with sums worked out by hand. Timelines are put
 * together before the frames that play them, since a sequence that has started takes no more
 * tweens. Handles tell whether a tween is still alive, as a plain reference cannot show that it
 * has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

class SequenceTest : public TestSupport::EngineFixture {
protected:
    // A quarter of a second is exact in binary, so frames land right on the timeline's marks: two
    // steps are 0.5 s, with no rounding around a callback's time.
    SequenceTest() { GetClock().SetStep(0.25); }

    // Both lambdas hold a reference to value, so it must still exist whenever the tween runs. The
    // ease is set because the expected numbers are plain fractions of the way, whatever the
    // default ease is.
    Tweener<float>& Linear(float& value, float end, float duration) {
        Tweener<float>& tween =
            Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    std::string log;
    Sequence& sequence = Tweens::NewSequence();
    // Append puts x at 0 to 1 s and Join starts y along with it. The interval moves the end to 1.5
    // s, where the appended callback lands. Insert and InsertCallback take absolute times and
    // leave that end alone.
    sequence.Append(Linear(x, 1.0f, 1.0f))
        .Join(Linear(y, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log += "end;"; })
        .Insert(0.25f, Linear(z, 1.0f, 0.25f))
        .InsertCallback(0.5f, [&] { log += "half;"; });
    bool completed = false;
    sequence.OnComplete([&] { completed = true; });
    TweenRef<Sequence> handle(sequence);
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.5f);

    struct Frame {
        float x, y, z;
        const char* log;
    };
    // Row i is the state after i + 1 frames. In row 0 z is still 0, as its tween only begins at
    // 0.25 s; a frame later it has finished and the callback at 0.5 s has run.
    const Frame frames[] = {
        {0.25f, 0.5f, 0.0f, ""},     {0.5f, 1.0f, 1.0f, "half;"}, {0.75f, 1.0f, 1.0f, "half;"},
        {1.0f, 1.0f, 1.0f, "half;"}, {1.0f, 1.0f, 1.0f, "half;"}, {1.0f, 1.0f, 1.0f, "half;end;"},
    };
    for (int i = 0; i < 6; ++i) {
        Step(1);
        EXPECT_FLOAT_EQ(x, frames[i].x) << "frame " << i;
        EXPECT_FLOAT_EQ(y, frames[i].y) << "frame " << i;
        EXPECT_FLOAT_EQ(z, frames[i].z) << "frame " << i;
        EXPECT_EQ(log, frames[i].log) << "frame " << i;
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handle);
}

TEST_F(SequenceTest, LaterTweenStartsFromWhereTheEarlierLeftTheValue) {
    // A pop: up to 2 and back to 1, the second step starting from the first one's end.
    x = 0.5f;
    Tweens::NewSequence().Append(Linear(x, 2.0f, 0.5f)).Append(Linear(x, 1.0f, 0.5f));
    Step(1);
    EXPECT_FLOAT_EQ(x, 1.25f);
    // At 0.75 s the second tween is half way from 2 to 1. Had it read its start when it was built,
    // it would run from 0.5 and give 0.75 here.
    Step(2);
    EXPECT_FLOAT_EQ(x, 1.5f);
    Step(1);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, OneLongFrameStillRunsEveryStepInOrder) {
    std::string log;
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(Linear(x, 2.0f, 0.25f).OnComplete([&] { log += "a;"; }))
        .AppendCallback([&] { log += "b;"; })
        .Append(Linear(x, 5.0f, 0.25f).OnComplete([&] { log += "c;"; }));
    sequence.SetUnscaledTime();  // scaled frames are capped; the unscaled one is whole
    GetClock().SetNextFrameStep(2.0);
    Step(1);
    EXPECT_EQ(log, "a;b;c;");
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(SequenceTest, PrependShiftsTheTimeline) {
    Sequence& sequence = Tweens::NewSequence();
    // Each prepend goes in front of what is there, so the last call plays first: y to 0.25 s, the
    // gap to 0.5 s, then x to 1 s.
    sequence.Append(Linear(x, 1.0f, 0.5f)).PrependInterval(0.25f).Prepend(Linear(y, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, EaseOfTheWholeSequenceAndUnscaledTime) {
    Sequence& sequence = Tweens::NewSequence();
    // The sequence's ease bends its own time: half way, InQuad gives 0.5 * 0.5 = 0.25 of the
    // timeline, and the linear child follows.
    sequence.Append(Linear(x, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    sequence.SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    int calls = 0;
    Sequence& restart = Tweens::NewSequence();
    restart.Append(Linear(x, 1.0f, 0.5f)).InsertCallback(0.25f, [&] { ++calls; }).SetLoops(2);
    Step(1);
    EXPECT_EQ(calls, 1);
    // 0.75 s is 0.25 s into the second loop, so x is half way again and the callback has run once
    // more.
    Step(2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(calls, 2);
    Step(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(x, 1.0f);

    Sequence& yoyo = Tweens::NewSequence();
    yoyo.Append(Linear(y, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Step(3);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(1);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, KillWithAndWithoutCompletingReachesItsChildren) {
    int completed = 0;
    Tweener<float>& child = Linear(x, 1.0f, 1.0f);
    TweenHandle childHandle(child);
    Sequence& sequence = Tweens::NewSequence();
    // The callback sits at the very end, so completed shows whether the end was reached: a plain
    // Kill skips it, Kill(true) jumps there and runs it.
    sequence.Append(child).AppendCallback([&] { ++completed; });
    Step(1);
    EXPECT_TRUE(childHandle);
    sequence.Kill();
    EXPECT_FALSE(childHandle);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(completed, 0);

    Sequence& other = Tweens::NewSequence();
    other.Append(Linear(y, 1.0f, 1.0f)).AppendCallback([&] { ++completed; });
    Step(1);
    other.Kill(true);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, ChildOfADestroyedObjectIsSkippedAndTheRestGoesOn) {
    SceneObject* object = SceneObject::Create("gone");
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveX(object->GetTransform(), 3.0f, 0.5f)).Join(Linear(x, 1.0f, 0.5f));
    sequence.SetTarget(object);  // kill by the object finds the sequence
    Step(1);
    Object::DestroyImmediate(object);
    // The sequence itself stops silently with its target; an untargeted one goes on without the child.
    Step(1);
    // x had this value before the object was destroyed; a sequence still running would have
    // brought it to 1.
    EXPECT_FLOAT_EQ(x, 0.5f);

    SceneObject* second = SceneObject::Create("second");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(second->GetTransform(), 3.0f, 0.5f))
        .Join(Linear(y, 1.0f, 0.5f));
    Step(1);
    Object::DestroyImmediate(second);
    Step(1);
    EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, RejectsTweensThatCannotJoin) {
    Tweener<float>& running = Linear(x, 1.0f, 1.0f);
    Step(1);
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(running);
    EXPECT_EQ(sequence.GetItemCount(), 0u);
    Sequence& started = Tweens::NewSequence();
    started.AppendInterval(1.0f);
    Step(1);
    // The interval does not count as an item, so a count of 0 means that this late Append added
    // nothing.
    started.Append(Linear(y, 1.0f, 1.0f));
    EXPECT_EQ(started.GetItemCount(), 0u);
}

}  // namespace
}  // namespace Engine
