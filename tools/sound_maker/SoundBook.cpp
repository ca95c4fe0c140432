/*
 * Builds the game's sounds from a few recipes. Each sound opens a Synth buffer of fixed length,
 * adds struck or gliding tones and sometimes a noise knock, and returns the normalised mix under
 * its clip name. Since Finish scales the whole mix to a peak, the levels given to tones and knocks
 * set only the balance within one sound, while the decibel constants set how loud the sounds are
 * against each other. No state is shared between sounds, so one can be changed without altering
 * the rest.
 */
#include "tools/sound_maker/SoundBook.h"

#include <initializer_list>

#include "tools/sound_maker/Synth.h"

namespace SoundMaker {

namespace {

// Peak levels: clicks sit under the puzzle sounds, the fanfares on top.
constexpr float kClickDb = -6.0f;
constexpr float kTileDb = -3.0f;
constexpr float kFanfareDb = -1.0f;

// Equal-tempered pitches in Hz; an octave doubles the value, as from kC5 at 523.25 to kC6 at
// 1046.50.
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.50f, kE6 = 1318.51f, kG6 = 1567.98f,
                kC7 = 2093.00f, kE7 = 2637.02f;

// Wooden bar: a strong fundamental and two quickly fading overtones.
const std::vector<Partial> kMarimba{{1.0f, 1.0f, 1.0f}, {3.93f, 0.22f, 3.0f}, {9.2f, 0.06f, 6.0f}};
// Small bell: near-harmonic partials that ring on.
const std::vector<Partial> kBell{
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.4f, 1.6f}, {3.01f, 0.2f, 2.2f}, {4.17f, 0.1f, 3.0f}};
// A round tone with a touch of its octave.
const std::vector<Partial> kSoft{{1.0f, 1.0f, 1.0f}, {2.0f, 0.18f, 2.0f}};

Tone Struck(float start, float hz, float decay, const std::vector<Partial>& partials, float level = 1.0f) {
    Tone tone;
    tone.start = start;
    // After five time constants the tone is down to about 0.7 % of its level, so ending it there
    // is hardly heard. A decay of 0.035 gives 0.175 s, which just fits the 0.18 s buffer of
    // ClickDifficulty.
    tone.duration = decay * 5.0f;
    tone.fromHz = hz;
    tone.toHz = hz;
    tone.level = level;
    tone.decay = decay;
    tone.partials = partials;
    return tone;
}

Tone Glide(float fromHz, float toHz, float duration, float decay, const std::vector<Partial>& partials) {
    Tone tone = Struck(0.0f, fromHz, decay, partials);
    tone.toHz = toHz;
    // Replaces the length Struck derived from the decay, because the duration also sets how fast
    // the pitch moves: the target is reached just as the tone ends.
    tone.duration = duration;
    tone.attack = 0.001f;
    return tone;
}

Noise Knock(float level, float decay, float brightness) {
    Noise noise;
    // Six time constants leave about 0.25 %; the noise gets no fade of its own at its end, so it
    // has to die away by itself.
    noise.duration = decay * 6.0f;
    noise.level = level;
    noise.decay = decay;
    noise.brightness = brightness;
    return noise;
}

// Notes struck one after the other at a fixed step.
void Arpeggio(Synth& synth, float start, float step, std::initializer_list<float> notes, float decay,
              const std::vector<Partial>& partials) {
    float at = start;
    for (float hz : notes) {
        synth.Add(Struck(at, hz, decay, partials, 0.8f));
        at += step;
    }
}

}  // namespace

std::vector<Sound> SoundBook::MakeAll() {
    return {ClickButton(), ClickDifficulty(), ClickTools(), GemsCollect(),
            TilesMerge(),  TileDown(),        EdgeDone(),   AllDone()};
}

Sound SoundBook::ClickButton() {
    Synth synth(0.1f);
    synth.Add(Glide(1400.0f, 900.0f, 0.09f, 0.018f, kSoft));
    // The seed is fixed, so the knock comes out the same on every run; the other knocks use other
    // seeds and so get different noise.
    synth.Add(Knock(0.35f, 0.002f, 0.5f), 1);
    return {"UI_Click_Button", synth.Finish(kClickDb)};
}

Sound SoundBook::ClickDifficulty() {
    Synth synth(0.18f);
    synth.Add(Struck(0.0f, kE6, 0.035f, kMarimba));
    synth.Add(Knock(0.2f, 0.002f, 0.6f), 2);
    return {"UI_Click_Difficulty", synth.Finish(kClickDb)};
}

Sound SoundBook::ClickTools() {
    Synth synth(0.32f);
    synth.Add(Struck(0.0f, kG5, 0.05f, kMarimba));
    // This note would last until 0.37 s, but the buffer ends at 0.32 s: Synth drops the rest and
    // Finish fades the cut.
    synth.Add(Struck(0.07f, kC6, 0.06f, kMarimba));
    return {"click_btn_tools", synth.Finish(kClickDb)};
}

Sound SoundBook::GemsCollect() {
    Synth synth(0.5f);
    Arpeggio(synth, 0.0f, 0.05f, {kG6, kC7, kE7}, 0.07f, kBell);
    return {"UI_gems collect", synth.Finish(kTileDb)};
}

Sound SoundBook::TilesMerge() {
    Synth synth(0.14f);
    synth.Add(Glide(640.0f, 480.0f, 0.12f, 0.022f, {{1.0f, 1.0f, 1.0f}, {2.7f, 0.3f, 2.0f}}));
    synth.Add(Knock(0.5f, 0.003f, 0.35f), 3);
    return {"UI_Jigsaw_Merge", synth.Finish(kTileDb)};
}

Sound SoundBook::TileDown() {
    Synth synth(0.2f);
    synth.Add(Glide(420.0f, 260.0f, 0.18f, 0.035f, kSoft));
    synth.Add(Knock(0.4f, 0.0025f, 0.25f), 4);
    return {"UI_Jigsaw_Down", synth.Finish(kTileDb)};
}

Sound SoundBook::EdgeDone() {
    Synth synth(0.85f);
    // The last note starts at 0.24 s and lasts 0.6 s, ending at 0.84 s, just inside the buffer. A
    // longer step or decay needs a longer buffer too.
    Arpeggio(synth, 0.0f, 0.08f, {kC5, kE5, kG5, kC6}, 0.12f, kMarimba);
    return {"UI_Jigsaw_Area", synth.Finish(kFanfareDb)};
}

Sound SoundBook::AllDone() {
    Synth synth(2.1f);
    Arpeggio(synth, 0.0f, 0.09f, {kC5, kE5, kG5, kC6, kE6}, 0.1f, kMarimba);
    for (float hz : {kC5, kE5, kG5, kC6}) {
        Tone chord = Struck(0.5f, hz, 0.45f, kBell, 0.45f);
        // Struck would make this 2.25 s long, past the end of the buffer. With 1.55 s the chord
        // ends at 2.05 s, and the tone's own end fade hides the cut.
        chord.duration = 1.55f;
        chord.attack = 0.02f;
        chord.vibratoHz = 5.0f;
        chord.vibratoDepth = 0.003f;
        synth.Add(chord);
    }
    synth.Add(Struck(0.62f, kG6, 0.08f, kBell, 0.3f));
    synth.Add(Struck(0.74f, kC7, 0.08f, kBell, 0.3f));
    return {"UI_Jigsaw_AllSuccess", synth.Finish(kFanfareDb)};
}

}  // namespace SoundMaker
