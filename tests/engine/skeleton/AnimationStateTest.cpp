#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SceneSkeleton.h"
#include "engine/skeleton/UISkeleton.h"
#include "tests/engine/skeleton/TestSkeleton.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

// Steps of a quarter second; every completion and event is written down with its time.
class AnimationStateTest : public TestSupport::EngineFixture {
protected:
    AnimationStateTest() : m_Data(SkeletonData::LoadFromText(kTestSkeletonJson, "hero")), m_State(m_Data) {
        GetClock().SetStep(0.25);
        m_State.AddCompleteListener(
            [this](TrackEntry& entry) { Note("complete " + entry.GetAnimationName()); });
        m_State.AddEventListener(
            [this](TrackEntry&, const SkeletonEvent& event) { Note("event " + event.name); });
    }

    void Note(const std::string& what) { m_Log.push_back(what + " @" + std::to_string(m_Clock)); }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            m_Clock += 0.25f;
            m_State.Update(0.25f);
        }
    }

    SkeletonData* m_Data;
    AnimationState m_State;
    std::vector<std::string> m_Log;
    float m_Clock = 0.0f;
};

TEST_F(AnimationStateTest, OnceRaisesItsEventAndOneCompletionAtTheEnd) {
    auto entry = m_State.SetAnimation(0, "wave", false);
    ASSERT_NE(entry, nullptr);
    Run(6);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"event hit @0.500000", "complete wave @1.000000"}));
    EXPECT_EQ(m_State.GetCurrent(0), entry);  // the entry holds its last pose
    EXPECT_FLOAT_EQ(entry->GetAnimationTime(), 1.0f);
    EXPECT_EQ(entry->GetCompleteCount(), 1);
}

TEST_F(AnimationStateTest, LoopRaisesEventsAndCompletionsEveryRound) {
    m_State.SetAnimation(0, "blink", true);
    Run(5);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"event tick @0.250000", "complete blink @0.500000",
                                               "event tick @0.500000", "complete blink @1.000000",
                                               "event tick @1.000000"}));
    EXPECT_FLOAT_EQ(m_State.GetCurrent(0)->GetAnimationTime(), 0.25f);
}

TEST_F(AnimationStateTest, QueuedAnimationFollowsAndTimeScalesApply) {
    m_State.SetAnimation(0, "blink", false);
    m_State.AddAnimation(0, "wave", false);
    m_State.SetTimeScale(2.0f);
    Run(1);  // blink's half second passes in one step; wave takes over with no time left over
    EXPECT_EQ(m_State.GetCurrent(0)->GetAnimationName(), "wave");
    Run(2);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"event tick @0.250000", "complete blink @0.250000",
                                               "event hit @0.500000", "complete wave @0.750000"}));
    m_State.ClearTracks();
    EXPECT_EQ(m_State.GetCurrent(0), nullptr);
    Run(4);
    EXPECT_EQ(m_Log.size(), 4u);
    EXPECT_EQ(m_State.SetAnimation(0, "run", true), nullptr);
}

TEST_F(AnimationStateTest, SegmentFromAStartTimeCompletesAfterTheRest) {
    auto entry = m_State.SetAnimation(0, "wave", false);
    entry->SetAnimationStart(0.75f);
    Run(1);
    EXPECT_EQ(m_Log, (std::vector<std::string>{"complete wave @0.250000"}));  // the event at 0.5 lies before
}

TEST_F(AnimationStateTest, ListenerThatReplacesTheAnimationStopsTheOldOne) {
    m_State.AddCompleteListener([this](TrackEntry& entry) {
        if (entry.GetAnimationName() == "blink") {
            m_State.SetAnimation(0, "wave", false);
        }
    });
    m_State.SetAnimation(0, "blink", true);
    Run(4);
    EXPECT_EQ(m_State.GetCurrent(0)->GetAnimationName(), "wave");
    // blink's second round never begins; wave starts from its own beginning
    EXPECT_EQ(m_Log, (std::vector<std::string>{"event tick @0.250000", "complete blink @0.500000",
                                               "event hit @1.000000"}));
}

TEST_F(AnimationStateTest, SceneComponentPlaysOnTheFrameClock) {
    SceneObject* object = SceneObject::Create("hero");
    SceneSkeleton* skeleton = object->AddComponent<SceneSkeleton>();
    skeleton->SetSkeletonData(m_Data);
    skeleton->SetSortingOrder(5);
    int completions = 0;
    skeleton->GetAnimationState().AddCompleteListener([&](TrackEntry&) { ++completions; });
    skeleton->GetAnimationState().SetAnimation(0, "wave", true);
    skeleton->SetTimeScale(0.5f);
    Step(4);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(skeleton->GetSkeleton().FindBone("arm")->rotation, 45.0f);
    Step(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skeleton->GetSortingOrder(), 5);

    Object::DestroyImmediate(m_Data);  // the data is gone: the component stops, nothing breaks
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(skeleton->IsValid());
}

TEST_F(AnimationStateTest, UIComponentStartsItsAnimationAtOnceAndTints) {
    SceneObject* object = SceneObject::Create("tab");
    UISkeleton* skeleton = object->AddComponent<UISkeleton>();
    skeleton->SetStartingAnimation("jump");
    skeleton->SetInitialSkinName("gold");
    skeleton->SetColor({1, 0, 0, 1});
    skeleton->SetSkeletonData(m_Data);
    ASSERT_NE(skeleton->GetAnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetAnimationState().GetCurrent(0)->GetAnimationName(), "jump");
    EXPECT_EQ(skeleton->GetSkeleton().GetSkinName(), "gold");
    EXPECT_EQ(skeleton->GetSkeleton().GetColor(), Color(1, 0, 0, 1));
    Step(2);
    EXPECT_FLOAT_EQ(skeleton->GetSkeleton().FindBone("root")->y, 5.0f);
    EXPECT_FLOAT_EQ(skeleton->GetSkeleton().GetTime(), 0.5f);
    // It draws through the renderer it brings, ordered like any renderer inside a canvas.
    ASSERT_NE(object->GetComponent<SkeletonRenderer>(), nullptr);
    skeleton->SetSortingOrder(7);
    EXPECT_EQ(object->GetComponent<SkeletonRenderer>()->GetSortingOrder(), 7);
}

}  // namespace
}  // namespace Engine
