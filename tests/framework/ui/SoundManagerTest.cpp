/*
 * Checks the sound manager's pool of sources for short sounds, its named players, its stored
 * on/off switch and the fades of its music source. Most checks count sources: a request moves one
 * from the idle list to the using list, and it goes back once its clip has ended, unless a player
 * holds it. Time passes only through Step, so rules tied to a frame or an interval are tested by
 * what is asked for before and after a step. Fade tests first set the frame time, which makes the
 * volume after each step a fixed number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/ui/SoundManager.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;

// The sound manager on the built sounds (the click lasts 0.1 s, the puzzle-done fanfare longer).
class SoundManagerTest : public WindowTestSupport::ControlsFixture {
protected:
    SoundManagerTest() {
        TrellTools::Init();
        // Removes any stored choice, so a test starts with sound on unless it stores the switch
        // itself.
        GamePrefs::DeleteKey(SoundManager::kSoundSwitchKey);
    }

    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static SoundSource& Pool() { return *Sound().GetSoundSource(); }
    // Being in use is not the same as playing: a player keeps its source in the using list while
    // it is silent.
    static int PlayingSources() {
        int playing = 0;
        for (const auto& info : Pool().UsingSources()) {
            playing += info->IsPlaying() ? 1 : 0;
        }
        return playing;
    }
    // One frame runs with the new step, so a fade started right afterwards already works with that
    // frame time.
    void SetFrameTime(double seconds) {
        GetClock().SetStep(seconds);
        Step();
    }
};

TEST_F(SoundManagerTest, ASoundAskedForTwiceInOneFramePlaysOnce) {
    Engine::AudioClip* click = Sound().GetAudioClip("UI_Click_Button");
    ASSERT_NE(click, nullptr);
    struct Case {
        const char* name;
        std::function<bool()> second;
    };
    // Each case is the second request in a frame whose first one went by name; the guard has to
    // see the same clip behind a name, a clip pointer and a 3D call.
    for (const Case& c : std::vector<Case>{{"by name", [] { return Sound().PlaySound2D("UI_Click_Button"); }},
                                           {"by clip", [click] { return Sound().PlaySound2D(click, 0.5f); }},
                                           {"3D", [] {
                                                return Sound().PlaySound3D("UI_Click_Button", {1, 2, 3});
                                            }}}) {
        // Lets the click of the previous case end, so that the count starts from zero again.
        Step(30);
        ASSERT_EQ(PlayingSources(), 0) << c.name;
        EXPECT_TRUE(Sound().PlaySound2D("UI_Click_Button"));
        // The held-back request still answers true: the answer tells that the sound is known, not
        // that a new source started.
        EXPECT_TRUE(c.second()) << c.name;
        EXPECT_EQ(PlayingSources(), 1) << c.name;
    }
    // The next frame it plays again.
    Step();
    EXPECT_TRUE(Sound().PlaySound2D("UI_Click_Button"));
    // The click from the frame before is still sounding, so the new one makes two.
    EXPECT_EQ(PlayingSources(), 2);
    EXPECT_FALSE(Sound().PlaySound2D("no such sound"));
}

TEST_F(SoundManagerTest, ThePoolGrowsOnDemandAndHandsOutTheOldestIdleSourceFirst) {
    ASSERT_EQ(Pool().SourceCount(), 3);
    // Four different sounds, so the once-per-frame rule holds none of them back and the fourth
    // finds the three sources taken.
    for (const char* name :
         {"UI_Click_Button", "UI_Click_Difficulty", "click_btn_tools", "UI_Jigsaw_Merge"}) {
        EXPECT_TRUE(Sound().PlaySound2D(name));
    }
    EXPECT_EQ(Pool().SourceCount(), 4);
    // Sources are numbered from 0, so the fourth one is sound_3.
    EXPECT_EQ(Pool().UsingSources().back()->go->GetName(), "sound_3");
    EXPECT_TRUE(Sound().IsSoundPlaying("UI_Jigsaw_Merge"));

    Step(240);  // every one-shot has ended and gone back
    EXPECT_TRUE(Pool().UsingSources().empty());
    // The added source joins the idle list; the pool doesn't shrink back to three.
    ASSERT_EQ(Pool().IdleSources().size(), 4u);
    EXPECT_FALSE(Sound().IsSoundPlaying("UI_Jigsaw_Merge"));
    for (const auto& idle : Pool().IdleSources()) {
        EXPECT_FALSE(idle->go->GetActiveSelf());
        // A returned source lets go of its clip as well as being switched off, so it doesn't go on
        // holding the sound.
        EXPECT_EQ(idle->clip.Get(), nullptr);
    }
    // The address identifies the entry after it has moved from the idle list to the using list,
    // where it will be the sole one.
    SoundSource::AudioSourceInfo* oldest = Pool().IdleSources().front().get();
    EXPECT_TRUE(Sound().PlaySound2D("UI_Jigsaw_Down"));
    EXPECT_EQ(Pool().UsingSources().front().get(), oldest);
    EXPECT_EQ(Pool().SourceCount(), 4);
}

TEST_F(SoundManagerTest, StopAllLeavesNoSourceInUse) {
    Sound().PlaySound2D("UI_Jigsaw_AllSuccess");
    Sound().PlaySound2D("UI_Jigsaw_Area");
    Sound().StopAllSound();
    EXPECT_TRUE(Pool().UsingSources().empty());
    for (const auto& idle : Pool().IdleSources()) {
        EXPECT_FALSE(idle->go->GetActiveSelf());
    }
}

TEST_F(SoundManagerTest, TheStoredSoundSwitchSilencesEverySource) {
    // The looping player and the long one-shot are two different holders of a source; the switch
    // has to silence both.
    std::shared_ptr<ISoundPlayer> player = Sound().CreateSoundPlayer("loop");
    ASSERT_NE(player, nullptr);
    player->SetLoop(true);
    player->Play("UI_Jigsaw_Merge");
    Sound().PlaySound2D("UI_Jigsaw_AllSuccess");
    ASSERT_EQ(PlayingSources(), 2);
    std::vector<bool> heard;
    // Declared after heard, so the subscription ends before the vector its handler writes to.
    Subscription listening =
        Sound().onSoundEnableChanged.Subscribe([&heard](bool on) { heard.push_back(on); });

    // The event is filled with the kind of setting and not with its value, so the new value must
    // be stored before the event is raised.
    GamePrefs::SetBool(SoundManager::kSoundSwitchKey, false);
    auto changed = std::make_shared<KestinGame::SettingValueChangedArgs>();
    changed->settingType = KestinGame::SettingValueChangedArgs::SettingType::sound;
    KestinGame::UIBridge::onSettingValueChanged.Invoke(changed);
    EXPECT_FALSE(Sound().IsSoundOn());
    // Both sounds would still be running by themselves, one by looping and one by its length, so
    // silence here comes from the switch.
    EXPECT_EQ(PlayingSources(), 0);
    // A request still answers true and still holds the sound back for the rest of the frame.
    EXPECT_TRUE(Sound().PlaySound2D("UI_Click_Button"));
    EXPECT_EQ(PlayingSources(), 0);
    // The player keeps its source while it is stopped.
    Step(120);
    // The one source left belongs to the looping player; the one-shot's has gone back to the idle
    // list.
    EXPECT_EQ(Pool().UsingSources().size(), 1u);

    GamePrefs::SetBool(SoundManager::kSoundSwitchKey, true);
    KestinGame::UIBridge::onSettingValueChanged.Invoke(changed);
    EXPECT_TRUE(Sound().PlaySound2D("UI_Click_Button"));
    // Switching on doesn't restart the stopped loop, so the click is the one source that plays.
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(SoundManagerTest, AStoredSwitchOffHoldsAtStart) {
    // Stored before the test first asks for the manager, so the switch must hold without a change
    // event.
    GamePrefs::SetBool(SoundManager::kSoundSwitchKey, false);
    EXPECT_FALSE(Sound().IsSoundOn());
    EXPECT_TRUE(Sound().PlaySound2D("UI_Click_Button"));
    // The request answers true, yet no source is taken from the pool for it.
    EXPECT_TRUE(Pool().UsingSources().empty());
}

TEST_F(SoundManagerTest, ReleasingAPlayerGivesItsSourceBackOnce) {
    std::shared_ptr<ISoundPlayer> first = Sound().CreateSoundPlayer("a");
    std::shared_ptr<ISoundPlayer> second = Sound().CreateSoundPlayer("b");
    // Two of the pool's three sources are now held by players, even before either has played.
    ASSERT_EQ(Pool().PlayerCount(), 2u);
    first->Play(Sound().GetAudioClip("UI_Click_Button"));
    Step(60);  // its clip has ended: the player still holds the source
    EXPECT_EQ(Pool().UsingSources().size(), 2u);

    Sound().StopAndReleaseSoundPlayer("a");
    EXPECT_EQ(Pool().PlayerCount(), 1u);
    EXPECT_EQ(Pool().UsingSources().size(), 1u);
    first->Release();  // a second release changes nothing
    // The total shows a double return: if the source went into the idle list twice, the sum would
    // be 4 instead of 3.
    EXPECT_EQ(Pool().IdleSources().size() + Pool().UsingSources().size(), 3u);
    // The name is no longer known after the first release, so asking again has to leave the other
    // player alone.
    Sound().StopAndReleaseSoundPlayer("a");
    EXPECT_EQ(Pool().PlayerCount(), 1u);
    EXPECT_EQ(second->Name(), "b");
}

// Fade figures on a steady frame time.
TEST_F(SoundManagerTest, FadeInReachesItsVolumeInTheFourthStepAndFinishesInTheFifth) {
    // A fade of 1 s to 0.8 in steps of 0.25 s climbs by 0.2 a step.
    SetFrameTime(0.25);
    int finished = 0;
    ASSERT_TRUE(Sound().PlayBGMFadeIn("UI_Jigsaw_AllSuccess", 1.0f, 0.8f, [&finished] { ++finished; }));
    Engine::AudioSource* music = Sound().GetBGMSource();
    EXPECT_TRUE(music->GetLoop());
    // The first step is taken inside the call itself, so the volume is already 0.2 before a frame
    // has passed.
    std::vector<float> volumes{music->GetVolume()};
    for (int frame = 0; frame < 4; ++frame) {
        // Checked before each step, so the completion can't come before the fourth frame, one
        // frame after the volume has reached 0.8.
        EXPECT_EQ(finished, 0) << frame;
        Step();
        volumes.push_back(music->GetVolume());
    }
    EXPECT_EQ(finished, 1);
    const std::vector<float> expected{0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(volumes[i], expected[i], 1e-5f) << i;
    }
    Step(3);
    // Further frames must not call the completion again.
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, FadeOutWithNoTimeDropsAtOnceAndFinishesNextFrame) {
    Step();  // a frame time to fade by
    ASSERT_TRUE(Sound().PlayBGM("UI_Jigsaw_AllSuccess", 0.6f));
    Engine::AudioSource* music = Sound().GetBGMSource();
    int finished = 0;
    Sound().StopBGMFadeOut(0.0f, [&finished] { ++finished; });
    // With a duration of zero the volume drops inside the call, but the source still plays;
    // stopping it and calling the completion wait for the next frame.
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(finished, 1);
    // Without music playing the completion comes at once.
    Sound().StopBGMFadeOut(1.0f, [&finished] { ++finished; });
    // Nothing is left to fade, so the one-second duration is not waited for: the count rises
    // without a step.
    EXPECT_EQ(finished, 2);
}

TEST_F(SoundManagerTest, ANewFadeStopsTheOldOneWithoutItsCompletion) {
    SetFrameTime(0.1);
    int first = 0;
    Sound().PlayBGMFadeIn("UI_Jigsaw_AllSuccess", 1.0f, 1.0f, [&first] { ++first; });
    // At 0.1 s a frame the one-second fade is still under way when the calls below arrive.
    Step(2);
    Sound().CrossFadeBGM("UI_Jigsaw_AllSuccess", 0.2f, 0.2f, 1.0f);  // already playing: nothing
    // The two fades take about half a second together, so the 30 frames below, 3 s, leave time to
    // spare.
    Sound().CrossFadeBGM("UI_Jigsaw_Area", 0.2f, 0.3f, 0.5f);
    Step(30);
    // The replaced fade drops its completion instead of calling it early.
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(Sound().IsBGMPlayingWith("UI_Jigsaw_Area"));
    EXPECT_NEAR(Sound().GetBGMSource()->GetVolume(), 0.5f, 1e-5f);
    Sound().DisableBGM();
    EXPECT_FALSE(Sound().IsBGMPlaying());
    Sound().EnableBGM();
    // Disabling stops the music but keeps what was playing, so enabling brings back the same track
    // without being told its name.
    EXPECT_TRUE(Sound().IsBGMPlayingWith("UI_Jigsaw_Area"));
}

TEST_F(SoundManagerTest, ALockedSoundPlaysOncePerInterval) {
    Sound().PlaySound2DByLock("UI_Jigsaw_AllSuccess", 0.5f);
    Step();
    // A frame has passed, so the once-per-frame rule would let this through; it is the half-second
    // lock that holds it back.
    Sound().PlaySound2DByLock("UI_Jigsaw_AllSuccess", 0.5f);
    EXPECT_EQ(Pool().UsingSources().size(), 1u);
    Step(40);
    Sound().PlaySound2DByLock("UI_Jigsaw_AllSuccess", 0.5f);
    // The first fanfare is still sounding when the lock has run out, so the new one needs a second
    // source.
    EXPECT_EQ(Pool().UsingSources().size(), 2u);
}

}  // namespace
