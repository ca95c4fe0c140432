/*
 * Plays sound effects and one looping music track. An effect goes from a PlaySound call through
 * Request into m_SoundPlayList, and from there to m_SoundSource at once, in Update or at the end
 * of the frame, as m_PlayMode says; the list also drops repeats of a clip. Music uses the single
 * m_BGM source, and its fades run as routines, with one at a time tracked in m_BGMFade. The two
 * switches are separate: one stops and mutes effects, the other stops the music yet keeps its clip
 * for a later start.
 */
#include "framework/ui/SoundManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/loading/ResourceManager.h"
#include "framework/ui/SoundDefine.h"

namespace KavoFramWork {

namespace {

constexpr int kPreMadeSources = 3;
constexpr int kNoSourceLimit = -1;
constexpr float kShortestFade = 0.0001f;

}  // namespace

// The stored switch is applied once here and again on each sound setting event; other setting
// types are ignored.
void SoundManager::OnInit() {
    MakeSources();
    PreloadAll();
    Engine::Ref<SoundManager> self(this);
    // The runtime holds this hook, so it checks a reference before calling in; OnDestroy removes
    // it.
    m_EndOfFrameHook = Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::EndOfFrame, [self] {
        if (self) {
            self->OnEndOfFrame();
        }
    });
    m_SettingChanged = KestinGame::UIBridge::onSettingValueChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::SettingValueChangedArgs>& args) {
            if (args && args->settingType == KestinGame::SettingValueChangedArgs::SettingType::sound) {
                ApplyStoredSoundSwitch();
            }
        });
    ApplyStoredSoundSwitch();
}

void SoundManager::OnDestroy() {
    if (m_EndOfFrameHook != 0) {
        // The runtime may already be gone at shutdown, hence the lookup that can give null.
        if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
            runtime->RemoveFrameHook(m_EndOfFrameHook);
        }
        m_EndOfFrameHook = 0;
    }
    m_SettingChanged.Unsubscribe();
}

// Looks among the children, then in the whole scene, and creates the object if neither has it. In
// each case the result ends up under this object.
Engine::SceneObject* SoundManager::ChildNamed(const std::string& name) {
    Engine::SceneObject* object = GetSceneObject()->FindChild(name);
    if (object == nullptr) {
        object = Engine::SceneObject::Find(name);
    }
    if (object == nullptr) {
        object = Engine::SceneObject::Create(name);
    }
    object->SetParent(GetSceneObject(), false);
    return object;
}

void SoundManager::MakeSources() {
    m_BGM.Reset();
    m_SoundRoot.Reset();
    Engine::SceneObject* music = ChildNamed("[_BGM]");
    m_BGM = music->GetOrAddComponent<Engine::AudioSource>();
    m_BGM->SetPlayOnAwake(false);
    m_BGM->SetSpatialBlend(0.0f);
    if (!m_SoundSource) {
        m_SoundRoot = ChildNamed("[_SOUND]");
        m_SoundSource = std::make_shared<SoundSource>();
        m_SoundSource->Init(m_SoundRoot.Get(), kPreMadeSources, kNoSourceLimit);
    }
}

void SoundManager::PreloadAll() {
    m_AudioClipsDic.clear();
    m_soundLockDic.clear();
    for (const std::string& folder : SoundDefine::soundsPaths) {
        LoadSounds(folder);
    }
}

// A folder is loaded once: its name is noted before loading, and a repeated call returns early.
void SoundManager::LoadSounds(const std::string& folder) {
    if (std::find(_haveLoadRes.begin(), _haveLoadRes.end(), folder) != _haveLoadRes.end()) {
        return;
    }
    _haveLoadRes.push_back(folder);
    for (Engine::AudioClip* clip : Engine::Resources::LoadAll<Engine::AudioClip>(folder)) {
        const std::string& name = clip->GetName();
        // try_emplace leaves an existing entry alone, so of two clips with one name the first
        // stays in use.
        if (!m_AudioClipsDic.try_emplace(name, clip).second) {
            Engine::Log::Warning(
                "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = " + name);
        }
        if (!m_soundLockDic.try_emplace(name, false).second) {
            Engine::Log::Warning("SoundManager.LoadSounds() : clip is Exist in m_soundLockDic, clip.name = " +
                                 name);
        }
    }
}

// Destroys the clip itself, not just its entry, so other holders of the clip lose it too. An
// unknown name does nothing.
void SoundManager::UnloadSounds(const std::string& clipName) {
    auto found = m_AudioClipsDic.find(clipName);
    if (found == m_AudioClipsDic.end()) {
        return;
    }
    if (Engine::AudioClip* clip = found->second.Get()) {
        Engine::Object::Destroy(clip);
    }
    m_AudioClipsDic.erase(found);
    m_soundLockDic.erase(clipName);
}

// Serves a live cached clip first, drops an entry whose clip was destroyed, then loads from the
// first sound folder: Jump becomes Sound/Jump. A failed load is not cached, so the next call tries
// again.
Engine::AudioClip* SoundManager::GetAudioClip(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    if (auto found = m_AudioClipsDic.find(name); found != m_AudioClipsDic.end()) {
        if (found->second) {
            return found->second.Get();
        }
        m_AudioClipsDic.erase(found);
    }
    ResourceManager* resources = ResourceManager::Instance();
    Engine::AudioClip* clip =
        resources != nullptr
            ? resources->Load<Engine::AudioClip>(SoundDefine::soundsPaths.front() + "/" + name)
            : nullptr;
    if (clip != nullptr) {
        m_AudioClipsDic[name] = clip;
    }
    return clip;
}

// With nothing stored, the sound counts as on.
void SoundManager::ApplyStoredSoundSwitch() {
    if (GamePrefs::GetBool(kSoundSwitchKey, true)) {
        EnableSound();
    } else {
        DisableSound();
    }
}

void SoundManager::EnableSound() {
    if (m_IsSoundOn) {
        return;
    }
    m_IsSoundOn = true;
    onSoundEnableChanged.Invoke(true);
}

// A repeated call returns before the event, so listeners hear of real changes only.
void SoundManager::DisableSound() {
    if (!m_IsSoundOn) {
        return;
    }
    StopAllSound();
    m_IsSoundOn = false;
    onSoundEnableChanged.Invoke(false);
}

// Music chosen while the switch was off is already set as the clip, so it starts here.
void SoundManager::EnableBGM() {
    if (m_IsBGMOn) {
        return;
    }
    m_IsBGMOn = true;
    if (m_BGM && m_BGM->GetClip() != nullptr) {
        m_BGM->Play();
    }
    onBGMEnableChanged.Invoke(true);
}

void SoundManager::DisableBGM() {
    if (!m_IsBGMOn) {
        return;
    }
    if (m_BGM) {
        m_BGM->Stop();
    }
    m_IsBGMOn = false;
    onBGMEnableChanged.Invoke(false);
}

bool SoundManager::PlaySound2D(const std::string& name, float volume) {
    return PlaySound2D(GetAudioClip(name), volume);
}

bool SoundManager::PlaySound2D(Engine::AudioClip* clip, float volume) {
    return Request(clip, false, {}, volume);
}

bool SoundManager::PlaySound3D(const std::string& name, Engine::Vector3 position, float volume) {
    return PlaySound3D(GetAudioClip(name), position, volume);
}

bool SoundManager::PlaySound3D(Engine::AudioClip* clip, Engine::Vector3 position, float volume) {
    return Request(clip, true, position, volume);
}

// Returns true when the clip is accepted, not when it is heard: a repeat or a request made with
// the sound off also gives true. A repeat matches by clip or by name and the first request's
// values win, so one clip asked for at volume 1.0 and then at 0.3 plays once at 1.0.
bool SoundManager::Request(Engine::AudioClip* clip, bool is3D, Engine::Vector3 position, float volume) {
    if (clip == nullptr) {
        return false;
    }
    bool asked =
        std::any_of(m_SoundPlayList.begin(), m_SoundPlayList.end(), [clip](const SoundPlayInfo& info) {
            return info.clip.Get() == clip || info.soundName == clip->GetName();
        });
    if (asked) {
        return true;
    }
    m_SoundPlayList.push_back(SoundPlayInfo{clip->GetName(), clip, is3D, position, volume, m_PlayMode});
    if (m_PlayMode == PlayMode::Immediate) {
        // The entry stays listed after playing, so that further requests in this frame count as
        // repeats; OnEndOfFrame clears it.
        PlayRequest(m_SoundPlayList.back());
    }
    return true;
}

// The switch is checked when a request is played, not when it is made, so turning the sound off in
// between drops it silently.
void SoundManager::PlayRequest(const SoundPlayInfo& info) {
    if (!m_IsSoundOn || !m_SoundSource || !info.clip) {
        return;
    }
    if (info.is3D) {
        m_SoundSource->PlayClip3D(info.clip.Get(), info.position, info.volume);
    } else {
        m_SoundSource->PlayClip2D(info.clip.Get(), info.volume);
    }
}

void SoundManager::PlayPending() {
    // Taken out before playing, so new requests cannot change the list the loop runs over. The
    // clear that follows is needed because a moved-from vector has unspecified content.
    std::vector<SoundPlayInfo> pending = std::move(m_SoundPlayList);
    m_SoundPlayList.clear();
    for (const SoundPlayInfo& info : pending) {
        // Immediate entries were already handled in Request; they can still be listed here if the
        // mode changed during the frame.
        if (info.playMode != PlayMode::Immediate) {
            PlayRequest(info);
        }
    }
}

void SoundManager::Update() {
    if (m_SoundSource) {
        m_SoundSource->OnUpdate();
    }
    if (m_PlayMode == PlayMode::OnUpdate) {
        PlayPending();
    }
}

void SoundManager::OnEndOfFrame() {
    if (m_PlayMode == PlayMode::OnEndOfFrame) {
        PlayPending();
    } else if (m_PlayMode == PlayMode::Immediate) {
        m_SoundPlayList.clear();
    }
}

void SoundManager::PlaySound2DDelay(const std::string& name, float delaySeconds, float volume) {
    StartRoutine(PlaySound2DDelayCor(name, delaySeconds, volume));
}

// Takes the name by value: the routine outlives the call that started it, and a reference could
// dangle after the wait.
Engine::Routine SoundManager::PlaySound2DDelayCor(std::string name, float delaySeconds, float volume) {
    co_await Engine::WaitForSeconds{delaySeconds};
    // The clip is looked up after the wait, so one unloaded or loaded in the meantime is treated
    // as it stands now.
    PlaySound2D(name, volume);
}

// Plays a name at most once per interval. With 0.5 s, calls at 0, 0.2 and 0.7 s play the first and
// the third; the second is dropped, not postponed. The lock closes even if the sound could not be
// played.
void SoundManager::PlaySound2DByLock(const std::string& name, float intervalSeconds, float volume) {
    // A name that was not preloaded gets its lock on first use.
    bool& locked = m_soundLockDic[name];
    if (locked) {
        return;
    }
    locked = true;
    StartRoutine(PlaySound2DByLockCor(name, intervalSeconds, volume));
}

Engine::Routine SoundManager::PlaySound2DByLockCor(std::string name, float intervalSeconds, float volume) {
    PlaySound2D(name, volume);
    co_await Engine::WaitForSeconds{intervalSeconds};
    // Looked up again by name, since UnloadSounds may have erased the entry during the wait.
    m_soundLockDic[name] = false;
}

bool SoundManager::IsSoundPlaying(const std::string& name) const {
    return m_SoundSource != nullptr && m_SoundSource->IsSoundPlaying(name);
}

void SoundManager::StopSound(Engine::AudioClip* clip) {
    if (m_SoundSource) {
        m_SoundSource->StopClipAll(clip);
    }
}

void SoundManager::StopSound(const std::string& clipName) {
    if (m_SoundSource) {
        m_SoundSource->StopClipAll(clipName);
    }
}

void SoundManager::StopAllSound() {
    if (m_SoundSource) {
        m_SoundSource->StopAll();
    }
}

std::shared_ptr<ISoundPlayer> SoundManager::CreateSoundPlayer(const std::string& name) {
    return m_SoundSource ? m_SoundSource->CreateSoundPlayer(name) : nullptr;
}

void SoundManager::StopAndReleaseSoundPlayer(const std::string& name) {
    if (m_SoundSource) {
        m_SoundSource->StopAndReleaseSoundPlayer(name);
    }
}

bool SoundManager::PlayBGM(const std::string& name, float volume) {
    return PlayBGM(GetAudioClip(name), volume);
}

// With the music switch off, the clip, volume and loop are still set and the result is true;
// EnableBGM starts the track later.
bool SoundManager::PlayBGM(Engine::AudioClip* clip, float volume) {
    Engine::AudioSource* music = m_BGM.Get();
    if (clip == nullptr || music == nullptr) {
        return false;
    }
    if (music->IsPlaying()) {
        music->Stop();
    }
    music->SetClip(clip);
    music->SetVolume(volume);
    music->SetLoop(true);
    music->SetSpatialBlend(0.0f);
    if (m_IsBGMOn) {
        music->Play();
    }
    return true;
}

// Replaces a running fade, so that two routines do not set the music volume against each other.
// The replaced fade stops midway and its onFinish does not run.
void SoundManager::StartFade(Engine::Routine routine) {
    if (m_BGMFade.IsRunning()) {
        StopRoutine(m_BGMFade);
    }
    m_BGMFade = {};
    Engine::RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that has already ended is not stored, so its handle cannot overwrite one set in
    // the meantime.
    if (started.IsRunning()) {
        m_BGMFade = started;
    }
}

bool SoundManager::PlayBGMFadeIn(const std::string& name, float fadeSeconds, float volume,
                                 std::function<void()> onFinish) {
    return PlayBGMFadeIn(GetAudioClip(name), fadeSeconds, volume, std::move(onFinish));
}

bool SoundManager::PlayBGMFadeIn(Engine::AudioClip* clip, float fadeSeconds, float volume,
                                 std::function<void()> onFinish) {
    if (clip == nullptr || !m_BGM) {
        return false;
    }
    StartFade(_PlayBGMFadeIn(clip, fadeSeconds, volume, std::move(onFinish)));
    return true;
}

// Restarts the source silent and raises its volume frame by frame. The ramp and onFinish run even
// with the music switch off, when nothing is heard.
Engine::Routine SoundManager::_PlayBGMFadeIn(Engine::Ref<Engine::AudioClip> clip, float fadeSeconds,
                                             float volume, std::function<void()> onFinish) {
    if (Engine::AudioSource* music = m_BGM.Get()) {
        if (music->IsPlaying()) {
            music->Stop();
        }
        music->SetClip(clip.Get());
        music->SetVolume(0.0f);
        music->SetLoop(true);
        music->SetSpatialBlend(0.0f);
        if (m_IsBGMOn) {
            music->Play();
        }
    }
    float progress = 0.0f;
    // Progress per second: a fade of 2 s gives 0.5, so after 0.5 s progress is 0.25 and a goal of
    // 0.8 has reached 0.2. The lower bound avoids dividing by zero for a fade of no length.
    float speed = 1.0f / std::max(fadeSeconds, kShortestFade);
    while (progress < 1.0f) {
        progress += speed * Engine::Time::DeltaTime();
        if (m_BGM) {
            // The last step can carry progress past 1; the clamp keeps the volume at its goal.
            m_BGM->SetVolume(volume * std::clamp(progress, 0.0f, 1.0f));
        }
        co_await Engine::NextFrame{};
    }
    // Cleared before onFinish, because the callback may start a new fade: StartFade would
    // otherwise stop the routine it is called from, and clearing afterwards would wipe the new
    // handle.
    m_BGMFade = {};
    if (onFinish) {
        onFinish();
    }
}

// When nothing plays, onFinish is called at once, inside this call; with no music source it is not
// called.
void SoundManager::StopBGMFadeOut(float fadeSeconds, std::function<void()> onFinish) {
    Engine::AudioSource* music = m_BGM.Get();
    if (music == nullptr) {
        return;
    }
    if (!music->IsPlaying()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    StartFade(_StopBGMFadeOut(fadeSeconds, std::move(onFinish)));
}

Engine::Routine SoundManager::_StopBGMFadeOut(float fadeSeconds, std::function<void()> onFinish) {
    float progress = 0.0f;
    float speed = 1.0f / std::max(fadeSeconds, kShortestFade);
    // Starts from the current volume, so a fade-in cut short fades out from where it was: from
    // 0.6, half the time gives 0.3.
    float start = m_BGM ? m_BGM->GetVolume() : 0.0f;
    while (progress < 1.0f) {
        progress += speed * Engine::Time::DeltaTime();
        if (m_BGM) {
            m_BGM->SetVolume(start * (1.0f - std::clamp(progress, 0.0f, 1.0f)));
        }
        co_await Engine::NextFrame{};
    }
    if (m_BGM) {
        m_BGM->Stop();
    }
    // Same order as in the fade-in. CrossFadeBGM relies on it, as its callback starts the next
    // fade from here.
    m_BGMFade = {};
    if (onFinish) {
        onFinish();
    }
}

// The two fades follow one another and do not overlap: 1 s out and 2 s in take about 3 s. With no
// music playing the fade-in begins at once, and a track already playing under this name is left
// alone.
void SoundManager::CrossFadeBGM(const std::string& name, float fadeOutSeconds, float fadeInSeconds,
                                float volume) {
    if (IsBGMPlayingWith(name)) {
        return;
    }
    Engine::Ref<SoundManager> self(this);
    StopBGMFadeOut(fadeOutSeconds, [self, name, fadeInSeconds, volume] {
        if (self) {
            self->PlayBGMFadeIn(name, fadeInSeconds, volume);
        }
    });
}

void SoundManager::CrossFadeBGM(Engine::AudioClip* clip, float fadeOutSeconds, float fadeInSeconds,
                                float volume) {
    if (IsBGMPlayingWith(clip)) {
        return;
    }
    Engine::Ref<SoundManager> self(this);
    // If the clip is null, or destroyed during the fade-out, PlayBGMFadeIn refuses it and the call
    // amounts to a plain fade-out.
    Engine::Ref<Engine::AudioClip> next(clip);
    StopBGMFadeOut(fadeOutSeconds, [self, next, fadeInSeconds, volume] {
        if (self) {
            self->PlayBGMFadeIn(next.Get(), fadeInSeconds, volume);
        }
    });
}

void SoundManager::StopBGM(bool clearCurrentClip) {
    Engine::AudioSource* music = m_BGM.Get();
    if (music == nullptr) {
        return;
    }
    if (music->IsPlaying()) {
        music->Stop();
    }
    // Without a clip, EnableBGM and GoAheadBGM have nothing to start, so the track does not come
    // back by itself.
    if (clearCurrentClip) {
        music->SetClip(nullptr);
    }
}

void SoundManager::GoAheadBGM() {
    if (m_IsBGMOn && m_BGM && m_BGM->GetClip() != nullptr) {
        m_BGM->Play();
    }
}

void SoundManager::SetBGMVolume(float volume) {
    if (m_BGM) {
        m_BGM->SetVolume(volume);
    }
}

// Runs as a tween apart from m_BGMFade and gives its handle to the caller, or null without a music
// source. From 0.2 to 0.8, halfway gives 0.5.
Engine::TweenHandle SoundManager::SetFadeBGMVolume(float volume, float seconds) {
    if (!m_BGM) {
        return nullptr;
    }
    float from = m_BGM->GetVolume();
    // A copy of the reference, so the callback does not depend on this manager still existing.
    Engine::Ref<Engine::AudioSource> music = m_BGM;
    return Engine::Tweens::Virtual(0.0f, 1.0f, seconds, [music, from, volume](float progress) {
        if (music) {
            music->SetVolume(from + std::clamp(progress, 0.0f, 1.0f) * (volume - from));
        }
    });
}

bool SoundManager::IsBGMPlaying() const {
    return m_BGM && m_BGM->IsPlaying();
}

bool SoundManager::IsBGMPlayingWith(const std::string& name) const {
    return IsBGMPlaying() && m_BGM->GetClip() != nullptr && m_BGM->GetClip()->GetName() == name;
}

// Compares the clip itself, where the other overload compares names. A null clip gives false even
// when the source has none.
bool SoundManager::IsBGMPlayingWith(const Engine::AudioClip* clip) const {
    return clip != nullptr && IsBGMPlaying() && m_BGM->GetClip() == clip;
}

}  // namespace KavoFramWork
