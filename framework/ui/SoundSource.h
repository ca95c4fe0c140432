#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "framework/ui/ISoundPlayer.h"

namespace KavoFramWork {

// The pool of one-shot audio sources under a root object: sources are made on demand (up to a
// limit), handed out to play a clip, and come back once they stop. Sources are never destroyed.
// A source held by a sound player stays with its player until the player releases it. Main
// thread only.
class SoundSource : public std::enable_shared_from_this<SoundSource> {
public:
    // One pooled source with the clip it was last given.
    struct AudioSourceInfo {
        Engine::Ref<Engine::AudioClip> clip;
        Engine::Ref<Engine::AudioSource> source;
        Engine::Ref<Engine::SceneObject> go;
        bool heldByPlayer = false;

        // No clip, play-on-wake and loop off, object inactive at the root's origin.
        void Reset();
        bool IsPlaying() const { return source && source->IsPlaying(); }
    };
    using InfoPtr = std::shared_ptr<AudioSourceInfo>;
    class SoundPlayer;

    // Idle plus in-use sources.
    int SourceCount() const;
    // Keeps the root and the limit (0 or less: none) and makes the pre-made sources.
    void Init(Engine::SceneObject* root, int preMadeCount, int maxCount);
    // Returns every in-use source that has stopped (not those held by players) to the idle list.
    void OnUpdate();
    // Plays the clip once, flat; false when no source can be had.
    bool PlayClip2D(Engine::AudioClip* clip, float volume);
    // Plays the clip once at the world position; false when no source can be had.
    bool PlayClip3D(Engine::AudioClip* clip, Engine::Vector3 position, float volume);
    // Stops every in-use source playing the clip (nothing for null).
    void StopClipAll(Engine::AudioClip* clip);
    // Stops every in-use source playing a clip of that name.
    void StopClipAll(const std::string& clipName);
    // Stops every in-use source; all but those held by players go back to the idle list.
    void StopAll();
    // Whether any source is in use.
    bool IsPlaying() const;
    // Whether an in-use source holds a clip of that name (a finished one counts until recycled).
    bool IsSoundPlaying(const std::string& name) const;
    // A player of that name on a source of its own; null when no source can be had.
    std::shared_ptr<ISoundPlayer> CreateSoundPlayer(const std::string& name);
    // Releases the first player of that name; nothing for an empty name.
    void StopAndReleaseSoundPlayer(const std::string& name);

    const std::vector<InfoPtr>& IdleSources() const { return m_AudioSourceIdleList; }
    const std::vector<InfoPtr>& UsingSources() const { return m_AudioSourceUsingList; }
    std::size_t PlayerCount() const { return m_SoundPlayerList.size(); }

private:
    InfoPtr CreateAudioSource();
    InfoPtr PopIdleSource();
    void PushSource(const InfoPtr& info);
    void RemoveSoundPlayer(const ISoundPlayer* player);
    // Plays on a taken source, flat, or positioned at the world position when one is given.
    bool Play(Engine::AudioClip* clip, float volume, const Engine::Vector3* position);
    // Stops the matching in-use sources; those without a player go back to the idle list.
    template <class Match>
    void StopWhere(Match match);

    std::vector<InfoPtr> m_AudioSourceIdleList;
    std::vector<InfoPtr> m_AudioSourceUsingList;
    std::vector<std::shared_ptr<SoundPlayer>> m_SoundPlayerList;
    Engine::Ref<Engine::SceneObject> m_Root;
    int m_MaxCount = 0;
};

// A player built on one pooled source.
class SoundSource::SoundPlayer final : public ISoundPlayer {
public:
    SoundPlayer(InfoPtr info, std::weak_ptr<SoundSource> pool, std::string name)
        : audioSourceInfo(std::move(info)), soundSource(std::move(pool)), name(std::move(name)) {}

    const std::string& Name() const override { return name; }
    bool IsPlaying() const override;
    bool Is2D() const override;
    void SetIs2D(bool flat) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Loop() const override;
    void SetLoop(bool loop) override;
    void Play(Engine::AudioClip* clip) override;
    void Play(const std::string& soundName) override;
    void Stop() override;
    void Release() override;

private:
    Engine::AudioSource* Source() const;

    InfoPtr audioSourceInfo;
    std::weak_ptr<SoundSource> soundSource;
    std::string name;
};

}  // namespace KavoFramWork
