#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

// Plays clips from its object: one main clip (with loop, pause and a play position) and any
// number of one-shots over it. Flat (spatial blend 0) or positioned (1) relative to the listener,
// fading linearly with distance between the minimum and maximum distance. Pitch moves the play
// position faster or slower; the device plays at the normal rate.
class AudioSource final : public Behaviour {
public:
    AudioClip* GetClip() const { return m_Clip.Get(); }
    // Sets the main clip; the one playing stops.
    void SetClip(AudioClip* clip);
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    float GetPitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool GetMute() const { return m_Mute; }
    void SetMute(bool mute);
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    float GetSpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    float GetMinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance) { m_MinDistance = distance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }

    // Plays the main clip from the start.
    void Play();
    // Plays a clip once over whatever plays, at the volume times the scale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    // Holds the main clip where it is; one-shots go on.
    void Pause();
    // Lets a paused main clip go on.
    void UnPause();
    // Whether the main clip (not paused) or a one-shot plays.
    bool IsPlaying() const;
    // The play position of the main clip in seconds.
    float GetTime() const { return m_Main.time; }
    void SetTime(float seconds);
    // The gain 0..1 and pan the device is given now (volume, mute, listener and distance).
    float GetEffectiveGain() const;
    float GetPan() const;

    // Moves the voices on by seconds of unscaled time; the audio system calls it every frame.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        Ref<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        int channel = -1;
        bool playing = false;
    };

    void StartVoice(Voice& voice, bool loop);
    void StopVoice(Voice& voice);
    // True while the voice still plays after moving on.
    bool AdvanceVoice(Voice& voice, float seconds, bool loop);
    void ApplyGain(const Voice& voice) const;
    void ApplyGainToAll() const;
    void Register();

    Ref<AudioClip> m_Clip;
    Voice m_Main;
    std::vector<Voice> m_OneShots;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_Paused = false;
    bool m_PlayOnAwake = true;
};

}  // namespace Engine
