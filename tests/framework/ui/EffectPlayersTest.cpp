/*
 * Checks the components that play effects over time: particle effects, an animator synchroniser, a
 * scale pop, a skeleton player and a reward item. The tests build the objects in code, start them
 * and step a fixed number of frames, then read state, time or the number of callbacks. Unless a
 * test changes the clock, 60 frames make one second, and the frame counts are chosen just before
 * and after the moment something should end. Components that read their neighbours on waking are
 * set up on inactive objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects/AnimationClip.h"
#include "engine/effects/Animator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/AnimatorSyncTool.h"
#include "framework/ui/BaseEffect.h"
#include "framework/ui/BaseRewardItem.h"
#include "framework/ui/CSkeletonPlayer.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/ScaleEffectTool.h"
#include "tests/engine/skeleton/TestSkeleton.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;

class EffectPlayersTest : public WindowTestSupport::ControlsFixture {
protected:
    // An inactive effect object with one particle system per lifetime (the first on the object).
    BaseEffect* MakeEffect(const std::vector<float>& lifetimes) {
        // The object is inactive while it is built, so the effect, added last, wakes with its
        // particle systems already there.
        Engine::SceneObject* root = Engine::SceneObject::Create("effect");
        root->SetActive(false);
        for (std::size_t i = 0; i < lifetimes.size(); ++i) {
            Engine::SceneObject* at = i == 0 ? root : Engine::SceneObject::Create("child", root);
            auto* system = at->AddComponent<Engine::ParticleSystem>();
            // Lifetimes are drawn from half the value up to the value; the upper end is the one
            // the tests expect to count.
            system->GetSettings().startLifetime = {lifetimes[i] / 2, lifetimes[i]};
            system->GetSettings().looping = false;
            system->GetSettings().duration = 0.2f;
            system->GetSettings().playOnAwake = false;
        }
        auto* effect = root->AddComponent<BaseEffect>();
        root->SetActive(true);
        return effect;
    }
};

// The longest system wins (2.5 over 0.5), while 0.3 and an effect with no system are both raised
// to 1.
TEST_F(EffectPlayersTest, TheLifeTimeIsTheLongestParticleLifetimeAndAtLeastOneSecond) {
    EXPECT_FLOAT_EQ(MakeEffect({0.5f, 2.5f})->GetLifeTimeMax(), 2.5f);
    EXPECT_FLOAT_EQ(MakeEffect({0.3f})->GetLifeTimeMax(), 1.0f);
    EXPECT_FLOAT_EQ(MakeEffect({})->GetLifeTimeMax(), 1.0f);
}

TEST_F(EffectPlayersTest, AnEffectStopsByItsLifeTimerOrWhenNothingIsLeftAndCallsItsActionOnce) {
    BaseEffect* effect = MakeEffect({0.3f});
    int stops = 0;
    effect->Play([&stops] { ++stops; });
    // The lifetime of 0.3 is raised to one second, or 60 frames: still playing after 59, stopped
    // and inactive after 61.
    Step(59);
    EXPECT_TRUE(effect->IsPlaying());
    Step(2);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->GetSceneObject()->GetActiveSelf());
    EXPECT_EQ(stops, 1);

    // Without a life time it lasts until the last particle has died.
    effect->SetLifeTimeMax(0);
    effect->Play([&stops] { ++stops; });
    // The particles are emitted by hand. They live 0.3 s at most, 18 frames, and the system's
    // duration of 0.2 s is 12, so the effect is still busy after 10 frames and done by 40.
    effect->GetSceneObject()->GetComponent<Engine::ParticleSystem>()->Emit(3);
    Step(10);
    EXPECT_TRUE(effect->IsPlaying());
    Step(30);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(stops, 2);

    // Disabling a playing effect stops it once; disabling a stopped one calls nothing.
    effect->SetLifeTimeMax(5);
    // With 5 s on the timer and no frame stepped, only the disabling can be what stops the effect
    // here.
    effect->Play([&stops] { ++stops; });
    effect->SetEnabled(false);
    EXPECT_EQ(stops, 3);
    effect->SetEnabled(true);
    effect->SetEnabled(false);
    EXPECT_EQ(stops, 3);
}

TEST_F(EffectPlayersTest, TheSyncToolStartsTheClipAtTheClocksPhase) {
    struct Case {
        int frames;  // of 0.25 s
        float clipLength;
        float expected;
    };
    GetClock().SetStep(0.25);
    // 5.25 s into a clip of 0.05 s counted as 0.1 s; then 5.5 s into a clip of 2 s.
    for (Case c : std::vector<Case>{{21, 0.05f, 0.5f}, {1, 2.0f, 0.75f}}) {
        Step(c.frames);
        Engine::SceneObject* object = Engine::SceneObject::Create("sync");
        object->SetActive(false);
        auto* clip = Engine::Asset::Create<Engine::AnimationClip>("spin");
        clip->SetLength(c.clipLength);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->AddState("spin", clip);
        auto* sync = object->AddComponent<KestinGame::UI::AnimatorSyncTool>();
        sync->m_animator = animator;
        sync->m_clip = clip;
        // The tool acts on waking, so its animator and clip must be set before this. No frame runs
        // before the state is read, so the time is the start phase itself.
        object->SetActive(true);
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, c.expected, 1e-3f) << c.clipLength;
    }
}

TEST_F(EffectPlayersTest, APopRestartsFromItsLargestScale) {
    auto* pop = Engine::SceneObject::Create("pop")->AddComponent<ScaleEffectTool>();
    pop->PlayScale();
    Step(5);
    float during = pop->GetTransform()->GetLocalScale().x;
    EXPECT_LT(during, 1.2f);
    // The second play starts while the first is still shrinking; the scale must be back at 1.2 at
    // once, without a frame passing.
    pop->PlayScale();
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 1.2f);
    Step(12);
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 1.0f);
}

// The engine's test skeleton ("wave" 1 s, "blink" 0.5 s, "jump" 2 s; skins "default" and "gold").
class SkeletonPlayerTest : public EffectPlayersTest {
protected:
    // The player is added after the skeleton on an inactive object; passing false leaves it
    // asleep, so that calls made before waking can be tested.
    CSkeletonPlayer* MakePlayer(bool active) {
        Engine::SceneObject* object = Engine::SceneObject::Create("skeleton");
        object->SetActive(false);
        auto* skeleton = object->AddComponent<Engine::SceneSkeleton>();
        skeleton->SetSkeletonData(Engine::SkeletonData::LoadFromText(kTestSkeletonJson, "test"));
        auto* player = object->AddComponent<CSkeletonPlayer>();
        object->SetActive(active);
        return player;
    }
    // Reads the name on track 0. The skeleton may be null before the player wakes and the track
    // may hold no entry, so both are checked.
    static std::string Playing(CSkeletonPlayer* player) {
        Engine::SceneSkeleton* skeleton = player->SceneAnimPlayer();
        auto entry = skeleton != nullptr ? skeleton->GetAnimationState().GetCurrent(0) : nullptr;
        return entry ? entry->GetAnimationName() : "";
    }
};

TEST_F(SkeletonPlayerTest, APlayAskedForBeforeWakingRunsWhenItWakes) {
    CSkeletonPlayer* player = MakePlayer(false);
    player->Play(false);
    player->Play("jump", true, true);  // the last request counts
    EXPECT_EQ(Playing(player), "");
    player->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(player->IsInit());
    EXPECT_EQ(player->AnimationNameList(), (std::vector<std::string>{"wave", "blink", "jump"}));
    EXPECT_EQ(player->SkinNameList(), (std::vector<std::string>{"default", "gold"}));
    EXPECT_EQ(Playing(player), "jump");
    EXPECT_FLOAT_EQ(player->GetAnimationDurationByStr("jump"), 2.0f);
    // The skeleton has three animations, so index 7 is out of range and gives a duration of 0
    // rather than a failure.
    EXPECT_FLOAT_EQ(player->GetAnimationDurationByIndex(7), 0.0f);
}

TEST_F(SkeletonPlayerTest, ACompletionRunsOnceAndAnUnknownNameReplaysTheCurrentAnimation) {
    CSkeletonPlayer* player = MakePlayer(true);
    player->Play("blink", false, true);
    int done = 0;
    // The unknown name falls back to the current "blink", whose 0.5 s end within the 40 frames,
    // and the callback still runs.
    player->Play(
        "no such animation", [&done] { ++done; }, false);
    EXPECT_EQ(Playing(player), "blink");
    Step(40);
    EXPECT_EQ(done, 1);
    player->Play(
        "blink", [&done] { ++done; }, true);  // a looping play completes every round
    // 100 frames hold three full rounds of 0.5 s, yet the count rises by only one: the callback is
    // dropped after its first run.
    Step(100);
    EXPECT_EQ(done, 2);
    int segments = 0;
    // With an unknown name the segment calls its action at once, so a caller waiting for it is not
    // left hanging.
    player->PlayAnimationSegement("nothing", 0.0f, [&segments] { ++segments; });
    EXPECT_EQ(segments, 1);
    EXPECT_FALSE(player->PoseWithAnimation("nothing", 0.5f));
}

TEST_F(SkeletonPlayerTest, StopFreezesTheFirstPoseAndResumeGoesOn) {
    CSkeletonPlayer* player = MakePlayer(true);
    player->Play("wave", true, true);
    Step(15);
    player->Stop();
    Step(15);
    // Stop rewinds the entry to 0 instead of removing it, so the same entry can be followed
    // through Resume, where 15 frames bring it to 0.25 s.
    auto entry = player->SceneAnimPlayer()->GetAnimationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.0f);
    player->Resume();
    EXPECT_FLOAT_EQ(player->SceneAnimPlayer()->GetTimeScale(), player->GetDefaultTimeScale());
    Step(15);
    EXPECT_NEAR(entry->GetTrackTime(), 0.25f, 1e-3f);
}

TEST_F(SkeletonPlayerTest, EveryListenerOfAUserEventRuns) {
    CSkeletonPlayer* player = MakePlayer(true);
    std::vector<int> heard;
    player->AddEventListener("hit", Action<>::Handler::From([&heard] { heard.push_back(1); }));
    player->AddEventListener("hit", Action<>::Handler::From([&heard] { heard.push_back(2); }));
    player->Play("wave", false, true);
    Step(40);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // Removal goes by event name and drops both listeners, so a second run of "wave" adds nothing.
    player->RemoveEventListener("hit");
    player->Play("wave", false, true);
    Step(40);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EffectPlayersTest, RewardItemAnimationsAndCounts) {
    Engine::Canvas* canvas = MakeCanvas();
    Engine::RectTransform* rect = MakeRect("reward", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {40, 40}, {300, 100});
    rect->GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform* labelRect =
        MakeRect("txt_main", rect->GetSceneObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = labelRect->GetSceneObject()->AddComponent<Engine::Text>();
    label->SetText("unchanged");
    // The label and the canvas group are in place before OnInit, after which MainText has to be
    // that label.
    auto* item = rect->GetSceneObject()->AddComponent<BaseRewardItem>()->OnInit();
    ASSERT_EQ(item->MainText(), label);

    int done = 0;
    // The move takes 0.2 s, 12 frames, and ends at the origin. The fade of 0.005 s below is too
    // short to animate: it returns false, runs its action at once and leaves the alpha at 1.
    EXPECT_TRUE(item->DoAnchorPosAni(7, 0.2f, [&done] { ++done; }));
    Step(15);
    EXPECT_EQ(rect->GetAnchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(item->DoFadeAni(0.0f, 0.005f, [&done] { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(item->Cg()->GetAlpha(), 1.0f);

    LocalizationAgent::SetTextSource(
        [](const std::string& key) { return key == "Gems x {0}" ? "{0} gems" : ""; });
    item->itemType = KestinGame::RewardItemType::RemvoeAds;
    item->Refresh({KestinGame::RewardItemType::NormalGems, 5});
    EXPECT_EQ(label->GetText(), "unchanged");
    item->itemType = KestinGame::RewardItemType::NormalGems;
    // A count of 0 is shown as a question mark, other counts as the number, put into the pattern
    // that the text source returns.
    item->Refresh({KestinGame::RewardItemType::NormalGems, 0});
    EXPECT_EQ(label->GetText(), "? gems");
    item->Refresh({KestinGame::RewardItemType::NormalGems, 25});
    EXPECT_EQ(label->GetText(), "25 gems");
    // The text source is static and would otherwise carry over into later tests.
    LocalizationAgent::SetTextSource(nullptr);
}

}  // namespace
