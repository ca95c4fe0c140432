/*
 * Runs single tweens on a test clock and checks the value after a known number of frames, along
 * with how often the callbacks ran and whether the handle is still alive. Float tweens read and
 * write a field of the fixture through lambdas, while the transform tweens work on scene objects
 * made in the test. A tween moves only while Step runs frames, apart from calls such as From,
 * Complete and Kill(true), which set the value at once. A tween that has ended or been killed
 * leaves its handle false.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

// Frames of a quarter second keep the sums exact.
class TweenTest : public TestSupport::EngineFixture {
protected:
    TweenTest() { GetClock().SetStep(0.25); }

    // The lambdas capture the fixture, so tweens made here share m_Value: two alive at once would
    // overwrite each other. The start is not passed in; it is whatever m_Value holds when the
    // tween starts.
    Tweener<float>& FloatTween(float end, float duration, Ease ease = Ease::Linear) {
        Tweener<float>& tween =
            Tweens::To<float>([this] { return m_Value; }, [this](float v) { m_Value = v; }, end, duration);
        tween.SetEase(ease);
        return tween;
    }

    float m_Value = 0.0f;
};

TEST_F(TweenTest, ValueTweenRunsToItsEndThenDies) {
    int completed = 0;
    int started = 0;
    // The handle is taken from the reference the chained calls return, and can still be asked
    // after the tween has died.
    TweenHandle handle = FloatTween(10.0f, 1.0f).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 5.0f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(handle);
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handle);
    // Frames after the end must not complete the tween a second time.
    Step(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseAppliesWhenNoneIsSet) {
    Tweens::To<float>([this] { return m_Value; }, [this](float v) { m_Value = v; }, 1.0f, 1.0f);
    Step(2);
    // The tween runs from 0 to 1, so its value is the eased fraction itself and can be compared
    // with the default ease at 0.5.
    EXPECT_FLOAT_EQ(m_Value, Easing::Evaluate(TweenManager::Current().GetDefaultEase(), 0.5f));
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    int started = 0;
    FloatTween(4.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++started; });
    Step(1);
    m_Value = 2.0f;  // changed during the delay: the tween starts from here
    // The second frame uses up the 0.5 s delay exactly: the tween has started but not yet moved.
    // Two more frames bring it half way from 2 to 4, which is 3.
    Step(1);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 3.0f);
}

TEST_F(TweenTest, FromShowsTheStartAtOnce) {
    m_Value = 7.0f;
    FloatTween(1.0f, 1.0f).From(3.0f);
    // No frame has run yet, so From itself wrote the 3. Half way from 3 to 1 is then 2, and the
    // old 7 plays no part.
    EXPECT_FLOAT_EQ(m_Value, 3.0f);
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
}

struct LoopCase {
    LoopType type;
    int loops;
    int frames;  // of 0.25 s, tween of 0.5 s from 0 to 1
    float expected;
    int steps;  // step completions seen
    bool alive;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // Three frames are 0.75 s, one whole loop and half of the next: Restart gives 0.5, Yoyo 0.5 on
    // the way back, Incremental 1 + 0.5. The end of the last loop is a completion and not a step,
    // so three loops give 2 steps. With -1 the tween never ends: nine frames are four loops and a
    // half, still alive.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 3, 0.5f, 1, true},     {LoopType::Restart, 3, 6, 1.0f, 2, false},
        {LoopType::Yoyo, 2, 3, 0.5f, 1, true},        {LoopType::Yoyo, 2, 4, 0.0f, 1, false},
        {LoopType::Incremental, 2, 3, 1.5f, 1, true}, {LoopType::Incremental, 2, 4, 2.0f, 1, false},
        {LoopType::Restart, -1, 9, 0.5f, 4, true},
    };
    for (const LoopCase& c : cases) {
        m_Value = 0.0f;
        int steps = 0;
        TweenHandle handle =
            FloatTween(1.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Step(c.frames);
        EXPECT_FLOAT_EQ(m_Value, c.expected) << static_cast<int>(c.type) << " loops " << c.loops;
        EXPECT_EQ(steps, c.steps) << static_cast<int>(c.type) << " loops " << c.loops;
        EXPECT_EQ(static_cast<bool>(handle), c.alive);
        // Some rows leave their tween running. It has to go before the next row, as it would keep
        // writing m_Value and its callback refers to this row's steps. For rows that have ended
        // the handle is already empty.
        handle.Kill();
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completed = 0;
    int killed = 0;
    TweenHandle stopped = FloatTween(8.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(1);
    stopped->Kill();
    EXPECT_FALSE(stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    Step(2);
    // One frame of four brought the value to 8 * 0.25 = 2, and the kill leaves it there.
    EXPECT_FLOAT_EQ(m_Value, 2.0f);

    TweenHandle finished = FloatTween(8.0f, 1.0f).OnComplete([&] { ++completed; });
    Step(1);
    finished->Kill(true);
    EXPECT_FLOAT_EQ(m_Value, 8.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(finished);

    // An endless tween completes at the end of its current loop.
    m_Value = 0.0f;
    TweenHandle endless = FloatTween(1.0f, 1.0f).SetLoops(-1, LoopType::Incremental);
    // 1.25 s is a quarter into the second loop, which runs from 1 to 2, so completing it gives 2.
    Step(5);
    endless->Complete();
    EXPECT_FLOAT_EQ(m_Value, 2.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    TweenHandle handle = FloatTween(1.0f, 1.0f);
    Step(1);
    handle->Pause();
    EXPECT_FALSE(handle->IsPlaying());
    // The paused frames are not made up for later: after Play the next frame goes on from 0.25 to
    // 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 0.25f);
    handle->Play();
    Step(1);
    EXPECT_FLOAT_EQ(m_Value, 0.5f);
}

TEST_F(TweenTest, KillByTargetAndDestroyedTarget) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    int completed = 0;
    Tweens::LocalMove(a->GetTransform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Tweens::Scale(a->GetTransform(), 2.0f, 1.0f);
    TweenHandle onB = Tweens::LocalMoveX(b->GetTransform(), 4.0f, 1.0f).OnComplete([&] { ++completed; });
    Step(1);
    EXPECT_TRUE(Tweens::IsTweening(a->GetTransform()));
    // Both the move and the scale have this transform as their target, hence 2. Only the move has
    // a completion callback, so completed rises by one.
    EXPECT_EQ(Tweens::Kill(a->GetTransform(), true), 2);
    EXPECT_EQ(a->GetTransform()->GetLocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(a->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(a->GetTransform()));

    Object::DestroyImmediate(b);
    // Four more frames would have carried the tween on b past its 1 s. It ends with its object
    // instead, and without its completion callback.
    Step(4);
    EXPECT_FALSE(onB);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::Current().GetActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float unscaled = 0.0f;
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    FloatTween(1.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(m_Value, 0.0f);
    Time::SetTimeScale(1.0f);
    Step(1);
    // The time spent at scale 0 did not count for this tween, so its first real frame gives 0.25.
    EXPECT_FLOAT_EQ(m_Value, 0.25f);
}

TEST_F(TweenTest, TimeScalePerTween) {
    FloatTween(1.0f, 1.0f).SetTimeScale(2.0f);
    Step(1);
    EXPECT_FLOAT_EQ(m_Value, 0.5f);
}

TEST_F(TweenTest, CurveEase) {
    FloatTween(2.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    Step(1);
    EXPECT_FLOAT_EQ(m_Value, 1.5f);  // the curve runs backwards: 0.75 of the way at a quarter
}

TEST_F(TweenTest, TweenMadeInACallbackStartsInTheNextFrame) {
    float second = 0.0f;
    FloatTween(1.0f, 0.25f).OnComplete([&] {
        Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear);
    });
    // The first tween completes in this frame and makes the second one, which gets none of the
    // frame's time. The next frame is half of its 0.5 s.
    Step(1);
    EXPECT_FLOAT_EQ(second, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, ShakeIsRepeatableBoundedAndEndsWhereItBegan) {
    GetClock().SetStep(1.0 / 60.0);
    auto run = [this](std::uint32_t seed) {
        SceneObject* object = SceneObject::Create("shaken");
        object->GetTransform()->SetPosition({5, 5, 0});
        ShakeOptions options;
        options.strength = {0, 20, 0};
        options.seed = seed;
        Tweens::ShakePosition(object->GetTransform(), 0.35f, options);
        std::vector<Vector3> positions;
        // 0.35 s is 21 frames of 1/60 s, so 25 frames run past the end and the last position shows
        // where the shake comes to rest.
        for (int i = 0; i < 25; ++i) {
            Step(1);
            positions.push_back(object->GetTransform()->GetPosition());
        }
        return positions;
    };
    const std::vector<Vector3> first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    float largest = 0.0f;
    for (const Vector3& p : first) {
        // The strength is zero along x, so only y may move.
        EXPECT_FLOAT_EQ(p.x, 5.0f);
        largest = std::max(largest, std::fabs(p.y - 5.0f));
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_LE(largest, 20.0f + 1e-4f);
    EXPECT_EQ(first.back(), Vector3(5, 5, 0));
}

TEST_F(TweenTest, PathsPassThroughTheirPoints) {
    SceneObject* object = SceneObject::Create("flyer");
    // The path begins at the object's own position, the origin, so its pieces are 1 + 1 + 2 = 4
    // long and the first frame ends on the first point.
    Tweens::Path(object->GetTransform(), {{1, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear);
    Step(1);  // a quarter of a path 4 long
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 1.0f, 1e-5f);
    Step(3);
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(2, 2, 0));

    SceneObject* curved = SceneObject::Create("curved");
    Tweens::Path(curved->GetTransform(), {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, true)
        .SetEase(Ease::Linear);
    Step(2);  // symmetric: half way is the middle point
    EXPECT_NEAR(curved->GetTransform()->GetLocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(curved->GetTransform()->GetLocalPosition().y, 1.0f, 1e-4f);
    Step(2);
    EXPECT_EQ(curved->GetTransform()->GetLocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, VirtualValueAndDelayedCall) {
    std::vector<float> seen;
    Tweens::Virtual(10.0f, 20.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int called = 0;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    Step(1);
    EXPECT_EQ(called, 0);
    Step(1);
    EXPECT_EQ(called, 1);
    // Two frames give three values, as the start value is reported as well as the one after each
    // frame.
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 15.0f, 20.0f}));
}

TEST_F(TweenTest, AFailingCallbackIsContained) {
    // The exception must not get out of Step, and the tween must still be removed, or the active
    // count would not fall to 0.
    FloatTween(1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    Step(2);
    EXPECT_FLOAT_EQ(m_Value, 1.0f);
    EXPECT_EQ(TweenManager::Current().GetActiveCount(), 0u);
}

}  // namespace
}  // namespace Engine
