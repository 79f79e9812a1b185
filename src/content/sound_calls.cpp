#include <algorithm>
#include <cmath>

#include "content/sound_library.h"
#include "content/sound_synth.h"

// The battle's end: a bright bugle call when the US side comes out ahead, a slow falling horn
// line otherwise. Both are our own tunes, played on a simple brass voice.

namespace tf::content {

namespace {

struct Note {
    int midi;
    float at, length;
};

float Pitch(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Harmonics that brighten as the note speaks, a little vibrato once it is held.
void Brass(Track& t, const Note& n, float gain, int harmonics, float brightness) {
    const size_t start = size_t(n.at * kRate), len = size_t((n.length + 0.12f) * kRate);
    const float hz = Pitch(n.midi);
    float phase = 0;
    for (size_t i = 0; i < len; ++i) {
        const float time = float(i) / kRate;
        const float attack = std::min(1.0f, time / 0.035f);
        const float release = time < n.length ? 1.0f : Decay(time - n.length, 0.04f);
        const float vib = time > 0.15f ? 0.005f * std::sin(kTwoPi * 5.2f * time) : 0;
        phase += kTwoPi * hz * (1 + vib) / kRate;
        float v = 0;
        for (int h = 1; h <= harmonics; ++h)
            v += std::sin(phase * h) * std::pow(brightness * (0.4f + 0.6f * attack), float(h - 1)) / h;
        t.AddAt(start + i, gain * attack * release * v);
    }
}

}  // namespace

SoundClip MakeWinCall() {
    Track t(2.6f);
    const Note call[] = {{67, 0.0f, 0.14f}, {72, 0.17f, 0.14f}, {76, 0.34f, 0.14f}, {79, 0.51f, 0.42f},
                         {76, 0.98f, 0.14f}, {79, 1.15f, 1.15f}};
    for (const Note& n : call) Brass(t, n, 0.5f, 8, 0.8f);
    t.Echo(0.21f, 0.2f);
    t.Normalise(0.6f);
    return t.ToClip();
}

SoundClip MakeLossCall() {
    Track t(4.1f);
    ArtRng rng(0x1055);
    const Note line[] = {{64, 0.0f, 0.68f}, {62, 0.75f, 0.68f}, {60, 1.5f, 0.68f}, {59, 2.25f, 1.15f}};
    for (const Note& n : line) Brass(t, n, 0.5f, 4, 0.55f);
    // A muffled drum under the last note.
    AddNoiseBurst(t, rng, 2.25f, 0.6f, Biquad(Biquad::Low, 160), 1.4f, 0.18f, 0.005f);
    AddTone(t, 2.25f, 0.6f, 70, 55, 0.4f, 0.2f);
    t.Echo(0.27f, 0.2f);
    t.Normalise(0.6f);
    return t.ToClip();
}

}  // namespace tf::content
