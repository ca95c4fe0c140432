#pragma once

#include <string>
#include <vector>

namespace SoundMaker {

// One partial of a tone: a multiple of the tone's frequency, its level, and how much faster than
// the tone it dies away (1 = as fast).
struct Partial {
    float ratio = 1.0f;
    float level = 1.0f;
    float decayScale = 1.0f;
};

// A struck tone: it starts at one frequency and glides to another, rises in `attack` seconds and
// falls exponentially with the time constant `decay`.
struct Tone {
    float start = 0.0f;
    float duration = 0.1f;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float level = 1.0f;
    float attack = 0.002f;
    float decay = 0.1f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;
    // One partial at the tone's own frequency (made by count: g++ 12 warns falsely about a braced list
    // here in optimised builds).
    std::vector<Partial> partials = std::vector<Partial>(1);
};

// A burst of filtered noise for clicks and knocks.
struct Noise {
    float start = 0.0f;
    float duration = 0.01f;
    float level = 0.2f;
    float decay = 0.005f;
    // One-pole low-pass coefficient, 0..1: small values are darker.
    float brightness = 0.3f;
};

// Mixes tones and noise into a mono buffer and hands it back normalised.
class Synth {
public:
    static constexpr int kSampleRate = 44100;
    explicit Synth(float seconds);

    void Add(const Tone& tone);
    void Add(const Noise& noise, unsigned seed);
    // The mix with short fades at both ends, scaled so that its peak is at `peakDb` dBFS (below 0,
    // so that nothing clips after resampling).
    std::vector<float> Finish(float peakDb) const;

private:
    std::vector<float> m_Samples;
};

}  // namespace SoundMaker
