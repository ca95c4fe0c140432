/*
 * Mixes tones and filtered noise by adding them sample by sample into one buffer, whose length is
 * fixed at construction. Whatever reaches past its end is dropped, so callers size it to the last
 * note. Levels may add up beyond 1 while mixing; Finish scales a copy at the end, leaving the mix
 * itself unchanged.
 */
#include "tools/sound_maker/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace SoundMaker {

namespace {

constexpr float kEdgeFade = 0.003f;

std::size_t ToIndex(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * Synth::kSampleRate);
}

float Envelope(float t, float attack, float decay) {
    float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-t / decay);
}

}  // namespace

Synth::Synth(float seconds) : m_Samples(ToIndex(seconds), 0.0f) {}

void Synth::Add(const Tone& tone) {
    std::size_t first = ToIndex(tone.start);
    std::size_t count = ToIndex(tone.duration);
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float glide = tone.duration > 0.0f ? t / tone.duration : 1.0f;
        // Glides by equal ratios, as pitch is heard: halfway from 1400 to 900 Hz is about 1122 Hz,
        // not 1150. Both frequencies must be above zero.
        float hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, glide);
        hz *= 1.0f + tone.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * tone.vibratoHz * t);
        // The last few milliseconds fade out, so that a cut tone does not click.
        float tail = std::clamp((tone.duration - t) / kEdgeFade, 0.0f, 1.0f);
        float value = 0.0f;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            // The phase is summed step by step because the frequency changes from sample to
            // sample; computing it from t alone would bend the pitch wrongly.
            phases[p] += 2.0 * std::numbers::pi * hz * partial.ratio / kSampleRate;
            value += partial.level * static_cast<float>(std::sin(phases[p])) *
                     Envelope(t, tone.attack, tone.decay / partial.decayScale);
        }
        m_Samples[first + i] += tone.level * tail * value;
    }
}

void Synth::Add(const Noise& noise, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    std::size_t first = ToIndex(noise.start);
    std::size_t count = ToIndex(noise.duration);
    float filtered = 0.0f;
    for (std::size_t i = 0; i < count && first + i < m_Samples.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // One-pole low-pass: brightness 1 passes the white noise unchanged, and 0 would give
        // silence.
        filtered += noise.brightness * (white(random) - filtered);
        m_Samples[first + i] += noise.level * filtered * Envelope(t, 0.0005f, noise.decay);
    }
}

std::vector<float> Synth::Finish(float peakDb) const {
    std::vector<float> out = m_Samples;
    // At most half the buffer, so the two fades never overlap in a very short sound.
    std::size_t fade = std::min(out.size() / 2, ToIndex(kEdgeFade));
    for (std::size_t i = 0; i < fade; ++i) {
        float gain = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= gain;
        out[out.size() - 1 - i] *= gain;
    }
    // Measured after the fades, so the peak lands on the target even if they lowered the loudest
    // sample.
    float peak = 0.0f;
    for (float sample : out) {
        peak = std::max(peak, std::abs(sample));
    }
    // A silent mix stays silent instead of being divided by zero. For -6 dB the target peak is
    // about 0.501.
    if (peak > 0.0f) {
        float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
        for (float& sample : out) {
            sample *= gain;
        }
    }
    return out;
}

}  // namespace SoundMaker
