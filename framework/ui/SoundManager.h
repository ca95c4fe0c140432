#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/TweenRef.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/SoundSource.h"

namespace KavoFramWork {

// The audio service: one-shot sounds by clip name on a pool of sources (a sound asked for
// several times in one frame plays once) and one looping music source with fades and
// cross-fades. Every clip of the sound folders is loaded at start. Two switches turn one-shots
// and music on and off and announce the change; the one-shot switch follows the stored sound
// setting at start and whenever the settings screen changes it. Main thread only.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    // When the frame's requests play: at once, in the manager's every-frame step, or after every
    // update of the frame. Nothing sets anything but Immediate.
    enum class PlayMode { Immediate = 0, OnUpdate = 1, OnEndOfFrame = 2 };
    // One one-shot request of the current frame.
    struct SoundPlayInfo {
        std::string soundName;
        Engine::Ref<Engine::AudioClip> clip;
        bool is3D = false;
        Engine::Vector3 position;
        float volume = 1.0f;
        PlayMode playMode = PlayMode::Immediate;
    };
    // The stored one-shot sound switch (on when missing).
    static constexpr const char* kSoundSwitchKey = "PlaySoundStatus";

    Action<bool> onBGMEnableChanged;
    Action<bool> onSoundEnableChanged;

    bool IsSoundOn() const { return m_IsSoundOn; }
    bool IsBGMOn() const { return m_IsBGMOn; }
    void EnableSound();
    // Stops every playing one-shot first.
    void DisableSound();
    // Plays the kept music clip again.
    void EnableBGM();
    // Stops the music; its clip stays.
    void DisableBGM();

    // A one-shot, flat or at a world position; false when there is no clip. True (and nothing
    // more) for a sound already asked for in this frame.
    bool PlaySound2D(const std::string& name, float volume = 1.0f);
    bool PlaySound2D(Engine::AudioClip* clip, float volume = 1.0f);
    bool PlaySound3D(const std::string& name, Engine::Vector3 position, float volume = 1.0f);
    bool PlaySound3D(Engine::AudioClip* clip, Engine::Vector3 position, float volume = 1.0f);
    // Plays the sound after the delay in scaled seconds.
    void PlaySound2DDelay(const std::string& name, float delaySeconds, float volume = 1.0f);
    // Plays the sound unless it played through this call less than the interval (scaled seconds) ago.
    void PlaySound2DByLock(const std::string& name, float intervalSeconds, float volume = 1.0f);
    bool IsSoundPlaying(const std::string& name) const;
    void StopSound(Engine::AudioClip* clip);
    void StopSound(const std::string& clipName);
    void StopAllSound();
    // A named player on a pooled source; null without a pool.
    std::shared_ptr<ISoundPlayer> CreateSoundPlayer(const std::string& name = {});
    void StopAndReleaseSoundPlayer(const std::string& name);

    // Plays the music clip from its start, looping; false without a clip or a music source.
    bool PlayBGM(const std::string& name, float volume = 1.0f);
    bool PlayBGM(Engine::AudioClip* clip, float volume = 1.0f);
    // Restarts the music with the clip from volume 0 up to the volume over the time, then calls
    // onFinish; a running fade stops (without its completion).
    bool PlayBGMFadeIn(const std::string& name, float fadeSeconds, float volume,
                       std::function<void()> onFinish = nullptr);
    bool PlayBGMFadeIn(Engine::AudioClip* clip, float fadeSeconds, float volume,
                       std::function<void()> onFinish = nullptr);
    // Fades the playing music out over the time, stops it and calls onFinish (at once when no
    // music plays; never without a music source).
    void StopBGMFadeOut(float fadeSeconds, std::function<void()> onFinish = nullptr);
    // Fades the music out and the clip in; nothing when the clip already plays.
    void CrossFadeBGM(const std::string& name, float fadeOutSeconds, float fadeInSeconds, float volume);
    void CrossFadeBGM(Engine::AudioClip* clip, float fadeOutSeconds, float fadeInSeconds, float volume);
    void StopBGM(bool clearCurrentClip);
    // Plays the music clip when music is on.
    void GoAheadBGM();
    void SetBGMVolume(float volume);
    // Tweens the music volume to the value over the time; null without a music source.
    Engine::TweenHandle SetFadeBGMVolume(float volume, float seconds);
    bool IsBGMPlaying() const;
    bool IsBGMPlayingWith(const std::string& name) const;
    bool IsBGMPlayingWith(const Engine::AudioClip* clip) const;

    // The clip of that name: preloaded, else from the first sound folder; null when none.
    Engine::AudioClip* GetAudioClip(const std::string& name);
    // Preloads every clip of the folder once.
    void LoadSounds(const std::string& folder);
    // Unloads a preloaded clip.
    void UnloadSounds(const std::string& clipName);
    const std::vector<std::string>& HaveLoadRes() const { return _haveLoadRes; }

    SoundSource* GetSoundSource() const { return m_SoundSource.get(); }
    Engine::AudioSource* GetBGMSource() const { return m_BGM.Get(); }
    // This frame's one-shot requests.
    const std::vector<SoundPlayInfo>& GetSoundPlayList() const { return m_SoundPlayList; }

protected:
    void OnInit() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakeSources();
    void PreloadAll();
    Engine::SceneObject* ChildNamed(const std::string& name);
    bool Request(Engine::AudioClip* clip, bool is3D, Engine::Vector3 position, float volume);
    void PlayRequest(const SoundPlayInfo& info);
    void PlayPending();
    void OnEndOfFrame();
    void ApplyStoredSoundSwitch();
    void StartFade(Engine::Routine routine);

    Engine::Routine PlaySound2DDelayCor(std::string name, float delaySeconds, float volume);
    Engine::Routine PlaySound2DByLockCor(std::string name, float intervalSeconds, float volume);
    Engine::Routine _PlayBGMFadeIn(Engine::Ref<Engine::AudioClip> clip, float fadeSeconds, float volume,
                                   std::function<void()> onFinish);
    Engine::Routine _StopBGMFadeOut(float fadeSeconds, std::function<void()> onFinish);

    std::map<std::string, Engine::Ref<Engine::AudioClip>> m_AudioClipsDic;
    std::map<std::string, bool> m_soundLockDic;
    Engine::Ref<Engine::AudioSource> m_BGM;
    Engine::Ref<Engine::SceneObject> m_SoundRoot;
    std::shared_ptr<SoundSource> m_SoundSource;
    std::vector<SoundPlayInfo> m_SoundPlayList;
    PlayMode m_PlayMode = PlayMode::Immediate;
    bool m_IsBGMOn = true;
    bool m_IsSoundOn = true;
    Engine::RoutineHandle m_BGMFade;
    std::vector<std::string> _haveLoadRes;
    Engine::Runtime::HookId m_EndOfFrameHook = 0;
    Subscription m_SettingChanged;
};

}  // namespace KavoFramWork
