/*
 * Lends audio sources out to play clips and takes them back by moving entries between an idle list
 * and an in-use list. PopIdleSource moves an entry out, for one-shots and for players alike.
 * OnUpdate brings back one-shots that have finished, and PushSource brings back stopped ones and
 * those a player releases. The heldByPlayer mark keeps an entry with its player through both
 * recycling and stopping. OnUpdate has to run repeatedly: without it finished one-shots stay in
 * use, and new requests make further sources until a limit, if set, refuses them.
 */
#include "framework/ui/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/ui/SoundManager.h"

namespace KavoFramWork {

void SoundSource::AudioSourceInfo::Reset() {
    clip.Reset();
    if (Engine::AudioSource* audio = source.Get()) {
        audio->SetClip(nullptr);
        audio->SetPlayOnAwake(false);
        audio->SetLoop(false);
    }
    if (Engine::SceneObject* object = go.Get()) {
        object->SetActive(false);
        object->GetTransform()->SetLocalPosition({0, 0, 0});
    }
}

int SoundSource::SourceCount() const {
    return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size());
}

// The limit is set before the loop because CreateAudioSource checks it. With preMadeCount 5 and
// maxCount 3, three sources are made and the last two rounds get null and add nothing.
void SoundSource::Init(Engine::SceneObject* root, int preMadeCount, int maxCount) {
    m_Root = root;
    m_MaxCount = maxCount;
    for (int i = 0; i < preMadeCount; ++i) {
        if (InfoPtr info = CreateAudioSource()) {
            m_AudioSourceIdleList.push_back(std::move(info));
        }
    }
}

// The new entry is in neither list yet, so the caller must store it for SourceCount to include it.
// The count before that gives the name: the first source is sound_0, the next sound_1. Names stay
// distinct because entries only move between the lists.
SoundSource::InfoPtr SoundSource::CreateAudioSource() {
    if (m_MaxCount > 0 && SourceCount() >= m_MaxCount) {
        return nullptr;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("sound_" + std::to_string(SourceCount()));
    object->SetParent(m_Root.Get(), false);
    auto info = std::make_shared<AudioSourceInfo>();
    info->go = object;
    info->source = object->AddComponent<Engine::AudioSource>();
    info->Reset();
    return info;
}

// Makes a source only when the idle list is empty, and gives null when the limit forbids that. The
// entry joins the in-use list before it is returned, so OnUpdate can recycle it even if the caller
// never starts it.
SoundSource::InfoPtr SoundSource::PopIdleSource() {
    if (m_AudioSourceIdleList.empty()) {
        if (InfoPtr made = CreateAudioSource()) {
            m_AudioSourceIdleList.push_back(std::move(made));
        }
    }
    if (m_AudioSourceIdleList.empty()) {
        return nullptr;
    }
    InfoPtr info = m_AudioSourceIdleList.front();
    m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
    m_AudioSourceUsingList.push_back(info);
    if (Engine::SceneObject* object = info->go.Get()) {
        object->SetActive(true);
    }
    return info;
}

// Takes an entry back early, playing or not. Callers pass a pointer of their own, not a reference
// into the in-use list, because std::erase compares against info while it shifts that list's
// elements.
void SoundSource::PushSource(const InfoPtr& info) {
    if (!info) {
        return;
    }
    if (info->IsPlaying()) {
        info->source->Stop();
    }
    info->heldByPlayer = false;
    info->Reset();
    m_AudioSourceIdleList.push_back(info);
    std::erase(m_AudioSourceUsingList, info);
}

void SoundSource::OnUpdate() {
    // Walks backwards so that an erase only shifts entries already checked. With A, B, C in use
    // and B finished, erasing index 1 moves C there, and the loop goes on to A at index 0.
    for (std::size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        InfoPtr info = m_AudioSourceUsingList[i];
        // A held entry is skipped even when silent, since its player may start another clip on it
        // later.
        if (info->heldByPlayer || info->IsPlaying()) {
            continue;
        }
        info->Reset();
        m_AudioSourceIdleList.push_back(info);
        m_AudioSourceUsingList.erase(m_AudioSourceUsingList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Shared by the 2D and 3D calls: a null position means flat. Volume, loop and blend are set on
// every play, because Reset leaves the volume and blend of the previous use in place.
bool SoundSource::Play(Engine::AudioClip* clip, float volume, const Engine::Vector3* position) {
    InfoPtr info = PopIdleSource();
    if (!info || !info->source) {
        return false;
    }
    if (position != nullptr) {
        info->go->GetTransform()->SetPosition(*position);
    }
    Engine::AudioSource& audio = *info->source;
    info->clip = clip;
    audio.SetClip(clip);
    audio.SetVolume(volume);
    audio.SetLoop(false);
    audio.SetSpatialBlend(position != nullptr ? 1.0f : 0.0f);
    audio.Play();
    return true;
}

bool SoundSource::PlayClip2D(Engine::AudioClip* clip, float volume) {
    return Play(clip, volume, nullptr);
}

bool SoundSource::PlayClip3D(Engine::AudioClip* clip, Engine::Vector3 position, float volume) {
    return Play(clip, volume, &position);
}

// Selects and acts in two passes, since PushSource erases from the in-use list and would
// invalidate a loop running over it. The copied pointers also keep the entries alive meanwhile.
template <class Match>
void SoundSource::StopWhere(Match match) {
    std::vector<InfoPtr> matching;
    for (const InfoPtr& info : m_AudioSourceUsingList) {
        if (match(*info)) {
            matching.push_back(info);
        }
    }
    for (const InfoPtr& info : matching) {
        // A held entry is only silenced: it stays in use with its clip, and its player can play
        // again.
        if (info->heldByPlayer) {
            if (info->IsPlaying()) {
                info->source->Stop();
            }
            continue;
        }
        PushSource(info);
    }
}

void SoundSource::StopClipAll(Engine::AudioClip* clip) {
    // Without this check null would match in-use entries that have no clip, such as the source of
    // a player that has not played yet.
    if (clip == nullptr) {
        return;
    }
    StopWhere([clip](const AudioSourceInfo& info) { return info.clip.Get() == clip; });
}

void SoundSource::StopClipAll(const std::string& clipName) {
    StopWhere(
        [&clipName](const AudioSourceInfo& info) { return info.clip && info.clip->GetName() == clipName; });
}

void SoundSource::StopAll() {
    StopWhere([](const AudioSourceInfo&) { return true; });
}

// Looks at list membership, not at the audio: a finished one-shot counts until OnUpdate recycles
// it, and a player's source counts until its release.
bool SoundSource::IsPlaying() const {
    return !m_AudioSourceUsingList.empty();
}

bool SoundSource::IsSoundPlaying(const std::string& name) const {
    return std::any_of(m_AudioSourceUsingList.begin(), m_AudioSourceUsingList.end(),
                       [&name](const InfoPtr& info) { return info->clip && info->clip->GetName() == name; });
}

// The pool must itself be owned by a shared_ptr. Otherwise weak_from_this gives an empty pointer,
// and the player's Release could not hand the source back.
std::shared_ptr<ISoundPlayer> SoundSource::CreateSoundPlayer(const std::string& name) {
    InfoPtr info = PopIdleSource();
    if (!info) {
        return nullptr;
    }
    info->heldByPlayer = true;
    auto player = std::make_shared<SoundPlayer>(info, weak_from_this(), name);
    // This list shares ownership, so a caller dropping its pointer neither ends the player nor
    // frees the source; Release does that.
    m_SoundPlayerList.push_back(player);
    return player;
}

void SoundSource::StopAndReleaseSoundPlayer(const std::string& name) {
    if (name.empty()) {
        return;
    }
    auto found = std::find_if(m_SoundPlayerList.begin(), m_SoundPlayerList.end(),
                              [&name](const auto& player) { return player->Name() == name; });
    if (found != m_SoundPlayerList.end()) {
        // This copy keeps the player alive through Release, which removes the list's own pointer
        // to it.
        std::shared_ptr<SoundPlayer> player = *found;
        player->Release();
    }
}

void SoundSource::RemoveSoundPlayer(const ISoundPlayer* player) {
    auto found = std::find_if(m_SoundPlayerList.begin(), m_SoundPlayerList.end(),
                              [player](const auto& held) { return held.get() == player; });
    if (found != m_SoundPlayerList.end()) {
        m_SoundPlayerList.erase(found);
    }
}

// Null once the player is released. The other methods go through this, so afterwards the getters
// return false or 0 and the setters, Play and Stop do nothing.
Engine::AudioSource* SoundSource::SoundPlayer::Source() const {
    return audioSourceInfo ? audioSourceInfo->source.Get() : nullptr;
}

bool SoundSource::SoundPlayer::IsPlaying() const {
    Engine::AudioSource* source = Source();
    return source != nullptr && source->IsPlaying();
}

bool SoundSource::SoundPlayer::Is2D() const {
    Engine::AudioSource* source = Source();
    // Only a blend of practically 0 is flat; a half-way blend of 0.5 gives false.
    return source != nullptr && std::fabs(source->GetSpatialBlend()) < 1e-6f;
}

void SoundSource::SoundPlayer::SetIs2D(bool flat) {
    if (Engine::AudioSource* source = Source()) {
        source->SetSpatialBlend(flat ? 0.0f : 1.0f);
    }
}

float SoundSource::SoundPlayer::Volume() const {
    Engine::AudioSource* source = Source();
    return source != nullptr ? source->GetVolume() : 0.0f;
}

void SoundSource::SoundPlayer::SetVolume(float volume) {
    if (Engine::AudioSource* source = Source()) {
        source->SetVolume(volume);
    }
}

bool SoundSource::SoundPlayer::Loop() const {
    Engine::AudioSource* source = Source();
    return source != nullptr && source->GetLoop();
}

void SoundSource::SoundPlayer::SetLoop(bool loop) {
    if (Engine::AudioSource* source = Source()) {
        source->SetLoop(loop);
    }
}

// A null clip returns before the stop, so a failed lookup by name leaves the current sound
// playing.
void SoundSource::SoundPlayer::Play(Engine::AudioClip* clip) {
    Engine::AudioSource* source = Source();
    if (clip == nullptr || source == nullptr) {
        return;
    }
    if (source->IsPlaying()) {
        source->Stop();
    }
    audioSourceInfo->clip = clip;
    source->SetClip(clip);
    source->Play();
}

void SoundSource::SoundPlayer::Play(const std::string& soundName) {
    // Does not create a manager just to look up a clip; without one the null clip makes Play do
    // nothing.
    SoundManager* manager = SoundManager::InstanceNotAutoCreate();
    Play(manager != nullptr ? manager->GetAudioClip(soundName) : nullptr);
}

void SoundSource::SoundPlayer::Stop() {
    if (Engine::AudioSource* source = Source(); source != nullptr && source->IsPlaying()) {
        source->Stop();
    }
}

// Both members are emptied before the pool is called, so a second Release finds no pool and cannot
// put the entry in the idle list twice. When the pool is already gone, only the references are
// dropped.
void SoundSource::SoundPlayer::Release() {
    InfoPtr info = std::move(audioSourceInfo);
    audioSourceInfo.reset();
    std::shared_ptr<SoundSource> pool = soundSource.lock();
    soundSource.reset();
    if (pool) {
        pool->PushSource(info);
        pool->RemoveSoundPlayer(this);  // may destroy this player: nothing follows
    }
}

}  // namespace KavoFramWork
