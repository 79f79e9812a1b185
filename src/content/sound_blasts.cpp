#include <cmath>

#include "content/sound_library.h"
#include "content/sound_synth.h"

// Blasts are a crack and a deep rumble that dies slowly, with earth and splinters pattering
// down; launchers are a pop and the rush of the round leaving.

namespace tf::content {

namespace {

// Noise low-passed by a filter whose cutoff falls as the blast dies away.
void Rumble(Track& t, ArtRng& rng, float at, float seconds, float hz0, float hz1, float gain, float tau) {
    const size_t start = size_t(at * kRate), n = size_t(seconds * kRate);
    float lp1 = 0, lp2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const float time = float(i) / kRate, k = float(i) / n;
        const float hz = hz0 + (hz1 - hz0) * std::sqrt(k);
        const float a = 1 - std::exp(-kTwoPi * hz / kRate);
        lp1 += a * (rng.Signed() - lp1);
        lp2 += a * (lp1 - lp2);
        const float env = time < 0.006f ? time / 0.006f : Decay(time - 0.006f, tau);
        t.AddAt(start + i, gain * 4 * env * lp2);
    }
}

// Earth and splinters falling back: sparse ticks thinning out.
void Debris(Track& t, ArtRng& rng, float from, float to, int count, float gain) {
    for (int i = 0; i < count; ++i) {
        const float k = rng.Unit(), at = from + (to - from) * k * k;
        AddNoiseBurst(t, rng, at, 0.03f, Biquad(Biquad::Band, rng.Range(1500, 4000), 2), gain * (1 - 0.7f * k), 0.006f,
                      0.0005f);
    }
}

void Blast(Track& t, ArtRng& rng, float at, float size) {
    AddNoiseBurst(t, rng, at, 0.1f, Biquad(Biquad::High, 1200), 0.9f, 0.012f, 0.0005f);
    Rumble(t, rng, at, 1.2f * size, 1400, 120, 1.1f, 0.22f * size);
    AddTone(t, at, 1.0f * size, 70 / size, 38, 0.9f, 0.2f * size, 0.004f);
    Debris(t, rng, at + 0.15f, at + 0.9f * size, int(24 * size), 0.25f);
}

}  // namespace

SoundClip MakeSmallBlastSound() {
    Track t(1.5f);
    ArtRng rng(0xE5E5);
    Blast(t, rng, 0.01f, 1);
    t.Echo(0.23f, 0.2f);
    t.Normalise(0.92f);
    return t.ToClip();
}

SoundClip MakeLargeBlastSound() {
    Track t(3.0f);
    ArtRng rng(0xE1E1);
    Blast(t, rng, 0.01f, 2.2f);
    Rumble(t, rng, 0.12f, 2.6f, 500, 60, 0.8f, 0.7f);
    t.Echo(0.3f, 0.25f);
    t.Echo(0.7f, 0.12f);
    t.Normalise(0.95f);
    return t.ToClip();
}

SoundClip MakeRpgLaunch() {
    Track t(1.4f);
    ArtRng rng(0x4967);
    AddNoiseBurst(t, rng, 0.01f, 0.12f, Biquad(Biquad::Band, 700, 0.8f), 2.2f, 0.03f, 0.0008f);
    AddTone(t, 0.01f, 0.2f, 140, 70, 0.7f, 0.05f);
    // The rocket's rush, falling in pitch as it goes away.
    const size_t start = size_t(0.06f * kRate), n = size_t(1.2f * kRate);
    Biquad rush(Biquad::Band, 1600, 1.2f);
    for (size_t i = 0; i < n; ++i) {
        const float time = float(i) / kRate, k = float(i) / n;
        if (i % 64 == 0) rush.Tune(Biquad::Band, 1600 - 1000 * k, 1.2f);
        const float env = (time < 0.05f ? time / 0.05f : 1.0f) * (1 - k) * (1 - k);
        t.AddAt(start + i, 2.0f * env * rush(rng.Signed()));
    }
    t.Normalise(0.9f);
    return t.ToClip();
}

SoundClip MakeM79Shot() {
    Track t(0.7f);
    ArtRng rng(0x3779);
    // The hollow "thoomp" of the launcher.
    AddTone(t, 0.01f, 0.25f, 210, 70, 1.0f, 0.06f, 0.003f);
    AddTone(t, 0.01f, 0.2f, 420, 150, 0.25f, 0.04f, 0.003f);
    AddNoiseBurst(t, rng, 0.01f, 0.15f, Biquad(Biquad::Low, 900), 1.2f, 0.035f, 0.002f);
    AddClack(t, rng, 0.015f, 2400, 0.15f);
    t.Echo(0.2f, 0.2f);
    t.Normalise(0.85f);
    return t.ToClip();
}

// The whistle of a shell coming in, falling in pitch and swelling, then its burst.
SoundClip MakeIncoming() {
    Track t(3.3f);
    ArtRng rng(0x1AC0);
    const float fall = 1.7f;
    float phase = 0;
    for (size_t i = 0; i < size_t(fall * kRate); ++i) {
        const float time = float(i) / kRate, k = time / fall;
        const float hz = 1700 - 1050 * k * k + 12 * std::sin(kTwoPi * 6 * time);
        phase += kTwoPi * hz / kRate;
        const float env = 0.08f + 0.5f * k * k;
        t.AddAt(i, env * (std::sin(phase) + 0.2f * std::sin(2 * phase)));
    }
    Blast(t, rng, 1.75f, 1.4f);
    t.Normalise(0.93f);
    return t.ToClip();
}

}  // namespace tf::content
