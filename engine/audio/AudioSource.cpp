/*
 * Turns play requests into voices, each pairing a clip with a device channel and a clock of its
 * own. Starting a voice registers the source with the audio system, whose frame step calls Advance
 * to move the clocks, end voices that ran past their clip and send fresh gain and pan to the
 * device. A voice with channel -1 is silent but still keeps time and ends normally. Disabling or
 * destroying the source stops its voices and hands their channels back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace Engine {

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip it already has leaves the main voice playing.
    if (m_Clip.Get() != clip) {
        StopVoice(m_Main);
    }
    m_Clip = Ref<AudioClip>(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGainToAll();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyGainToAll();
}

void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
    ApplyGainToAll();
}

void AudioSource::Awake() {
    if (m_PlayOnAwake && m_Clip) {
        Play();
    }
}

void AudioSource::OnEnable() {
    if (m_Main.playing || !m_OneShots.empty()) {
        Register();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Register() {
    AudioSystem::Current().AddSource(this);
}

void AudioSource::Play() {
    // Stopping comes before the checks, so a call without a clip or on an inactive source still
    // ends what was playing.
    StopVoice(m_Main);
    m_Paused = false;
    if (!m_Clip || !IsActiveAndEnabled()) {
        return;
    }
    m_Main.clip = m_Clip;
    m_Main.volumeScale = 1.0f;
    StartVoice(m_Main, m_Loop);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Adding an element may move the older voices, so this reference holds only until the next
    // one-shot is added.
    Voice& voice = m_OneShots.emplace_back();
    voice.clip = Ref<AudioClip>(clip);
    voice.volumeScale = std::max(0.0f, volumeScale);
    StartVoice(voice, false);
}

void AudioSource::StartVoice(Voice& voice, bool loop) {
    voice.time = 0.0f;
    voice.playing = true;
    voice.channel = AudioDevice::Current().Play(voice.clip->GetSound(), loop);
    ApplyGain(voice);
    Register();
}

// Repeating the call is harmless: the channel is -1 after the first, so it is released only once.
void AudioSource::StopVoice(Voice& voice) {
    if (voice.channel >= 0) {
        AudioDevice::Current().Release(voice.channel);
    }
    voice.channel = -1;
    voice.playing = false;
    voice.time = 0.0f;
}

void AudioSource::Stop() {
    StopVoice(m_Main);
    for (Voice& voice : m_OneShots) {
        StopVoice(voice);
    }
    m_OneShots.clear();
    m_Paused = false;
}

void AudioSource::Pause() {
    if (m_Main.playing && !m_Paused) {
        m_Paused = true;
        AudioDevice::Current().Pause(m_Main.channel);
    }
}

void AudioSource::UnPause() {
    if (m_Paused) {
        m_Paused = false;
        AudioDevice::Current().Resume(m_Main.channel);
    }
}

bool AudioSource::IsPlaying() const {
    return (m_Main.playing && !m_Paused) || !m_OneShots.empty();
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = m_Main.clip ? m_Main.clip.Get() : m_Clip.Get();
    const float length = clip != nullptr ? clip->GetLength() : 0.0f;
    // Without a clip the length is 0, so the time becomes 0 whatever was asked.
    m_Main.time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float seconds) {
    if (m_Main.playing && !m_Paused && !AdvanceVoice(m_Main, seconds, m_Loop)) {
        StopVoice(m_Main);
    }
    for (Voice& voice : m_OneShots) {
        if (!AdvanceVoice(voice, seconds, false)) {
            StopVoice(voice);
        }
    }
    // Erased only after the loop, as removing elements inside it would invalidate its iterators;
    // StopVoice has already cleared playing and returned the channel.
    std::erase_if(m_OneShots, [](const Voice& voice) { return !voice.playing; });
    // Repeated every step because the source or the listener may have moved since the last one.
    ApplyGainToAll();
}

bool AudioSource::AdvanceVoice(Voice& voice, float seconds, bool loop) {
    const AudioClip* clip = voice.clip.Get();
    if (clip == nullptr) {
        return false;  // the clip was destroyed
    }
    const float length = clip->GetLength();
    // The sign of the pitch is dropped: a 2 second clip ends after 1 second at pitch 2 and at -2
    // alike. At pitch 0 the clock stands still.
    voice.time += seconds * std::fabs(m_Pitch);
    if (voice.time < length) {
        return true;
    }
    if (loop && length > 0.0f) {
        // Keeps the overshoot: in a 2 second clip 2.5 becomes 0.5, even when one step spans
        // several loops. The length test keeps the divisor from being 0.
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    return false;
}

float AudioSource::GetEffectiveGain() const {
    if (m_Mute) {
        return 0.0f;
    }
    float distanceGain = 1.0f;
    const AudioListener* listener = AudioListener::GetCurrent();
    if (m_SpatialBlend > 0.0f && listener != nullptr) {
        const float distance =
            Vector3::Distance(GetTransform()->GetPosition(), listener->GetTransform()->GetPosition());
        // The floor prevents a division by zero when both distances are equal, and a negative span
        // when they are reversed.
        const float span = std::max(1e-3f, m_MaxDistance - m_MinDistance);
        distanceGain = 1.0f - std::clamp((distance - m_MinDistance) / span, 0.0f, 1.0f);
    }
    // Blends between full gain and the distance gain. With distances 1 and 500, a source 250.5
    // away has distance gain 0.5, which a blend of 0.5 raises to 0.75.
    const float blended = 1.0f + (distanceGain - 1.0f) * m_SpatialBlend;
    return m_Volume * blended * AudioListener::GetVolume();
}

float AudioSource::GetPan() const {
    const AudioListener* listener = AudioListener::GetCurrent();
    if (m_SpatialBlend <= 0.0f || listener == nullptr) {
        return 0.0f;
    }
    const Vector3 local = listener->GetTransform()->InverseTransformPoint(GetTransform()->GetPosition());
    const float span = std::max(1e-3f, m_MaxDistance);
    // With a maximum distance of 500, a local x of 250 pans 0.5 at full blend and 0.25 at half
    // blend.
    return std::clamp(local.x / span, -1.0f, 1.0f) * m_SpatialBlend;
}

void AudioSource::ApplyGain(const Voice& voice) const {
    if (voice.channel >= 0) {
        AudioDevice::Current().SetVolume(voice.channel, GetEffectiveGain() * voice.volumeScale, GetPan());
    }
}

void AudioSource::ApplyGainToAll() const {
    ApplyGain(m_Main);
    for (const Voice& voice : m_OneShots) {
        ApplyGain(voice);
    }
}

}  // namespace Engine
