/*
 * Mixes two long outdoor clips, a helicopter passing over and a jungle that loops. Each adds its
 * bursts, tones and filtered noise into one Track, which is scaled to a peak once complete and
 * then turned into 16-bit samples. The layers of a clip draw from one generator with a fixed seed,
 * so an extra or reordered draw changes the noise of whatever is mixed after it.
 */
#include <algorithm>
#include <cmath>

#include "content/sound_library.h"
#include "content/sound_synth.h"

namespace tf::content {

namespace {

// Ends the loop by fading its overrun into its start, so it plays round without a seam.
Track Seamless(const Track& long_, float loopSeconds) {
    Track out(loopSeconds);
    // long_ must be no shorter than the loop, since this unsigned difference would wrap. For the
    // jungle, 12.6 s less 12 s leaves about 13230 samples to blend.
    const size_t n = out.Size(), fade = long_.Size() - n;
    for (size_t i = 0; i < n; ++i) out[i] = long_[i];
    for (size_t i = 0; i < fade && i < n; ++i) {
        // The squares of the two gains add up to 1, which keeps the loudness of unrelated noise
        // steady. At i = 0 the result is long_[n], the very sample that follows the loop's last
        // one, long_[n - 1].
        const float k = float(i) / fade, in = std::sin(1.5707963f * k), over = std::cos(1.5707963f * k);
        out[i] = long_[i] * in + long_[n + i] * over;
    }
    return out;
}

// A chirp of `pulses` short tone bursts.
void Chirp(Track& t, float at, float hz, int pulses, float gain) {
    for (int p = 0; p < pulses; ++p) AddTone(t, at + p * 0.026f, 0.014f, hz, hz * 1.02f, gain, 0.006f, 0.002f);
}

void BirdCall(Track& t, float at, float hz0, float hz1, float length, float gain) {
    AddTone(t, at, length, hz0, hz1, gain, length * 0.8f, 0.02f);
}

void Croak(Track& t, ArtRng& rng, float at, float gain) {
    const size_t start = size_t(at * kRate), n = size_t(0.32f * kRate);
    Biquad throat(Biquad::Low, 700);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float time = float(i) / kRate, k = float(i) / n;
        // Summed step by step because the pitch falls from 170 to 140 Hz; the wave then has no
        // jumps as it slows.
        phase += kTwoPi * (170 - 30 * k) / kRate;
        const float am = 0.5f + 0.5f * std::sin(kTwoPi * 24 * time);
        const float saw = std::fmod(phase / kTwoPi, 1.0f) * 2 - 1;
        t.AddAt(start + i, gain * am * std::sin(3.14159f * k) * throat(0.7f * saw + 0.1f * rng.Signed()));
    }
}

}  // namespace

// Rotor blades slapping the air over the whine of the turbine, coming in and going away.
SoundClip MakeHelicopter() {
    constexpr float kSeconds = 4.2f;
    Track t(kSeconds);
    ArtRng rng(0x4E1);
    float at = 0.02f;
    while (at < kSeconds - 0.1f) {
        // Rises over the first 1.2 s, holds at 1 until 2.9 s and falls to 0 at 4.2 s; at 0.6 s it
        // is 0.5.
        const float swell = std::min({1.0f, at / 1.2f, (kSeconds - at) / 1.3f});
        AddNoiseBurst(t, rng, at, 0.12f, Biquad(Biquad::Band, 380, 0.9f), 2.4f * swell, 0.028f, 0.004f);
        AddTone(t, at, 0.12f, 70, 52, 0.6f * swell, 0.04f, 0.004f);
        at += 1.0f / (5.0f + 0.5f * at / kSeconds);
    }
    Biquad hiss(Biquad::Band, 1500, 1.2f);
    float phase = 0;
    for (size_t i = 0; i < t.Size(); ++i) {
        const float time = float(i) / kRate, swell = std::min({1.0f, time / 1.2f, (kSeconds - time) / 1.3f});
        phase += kTwoPi * (1250 + 20 * time) / kRate;
        t[i] += swell * (0.035f * std::sin(phase) + 0.015f * std::sin(2 * phase) + 0.05f * hiss(rng.Signed()));
    }
    t.Normalise(0.85f);
    return t.ToClip();
}

// The jungle: a bed of leaves in the wind, cicadas swelling and fading, crickets, a frog and
// birds calling now and then. Twelve seconds that play round and round.
SoundClip MakeJungleLoop() {
    constexpr float kLoop = 12, kOverrun = 0.6f;
    Track t(kLoop + kOverrun);
    ArtRng rng(0x1A6C);
    Biquad bed(Biquad::Low, 450), cicada(Biquad::Band, 5200, 4);
    for (size_t i = 0; i < t.Size(); ++i) {
        const float time = float(i) / kRate;
        // The 4 s wind and the 6 s swell below both divide the 12 s loop, so each is at the same
        // point of its cycle where the end meets the start.
        const float wind = 0.6f + 0.4f * std::sin(kTwoPi * time / 4);
        const float buzz = std::pow(std::sin(kTwoPi * 50 * time), 2.0f);
        const float swell = 0.5f + 0.5f * std::sin(kTwoPi * time / 6);
        t[i] += 0.25f * wind * bed(rng.Signed()) + 0.5f * buzz * swell * cicada(rng.Signed());
    }
    // Fifteen steps of 0.8 s make 12 s, so the chirp at 12.1 s in the overrun falls on the one at
    // 0.1 s when they are blended.
    for (float at = 0.1f; at < kLoop + kOverrun; at += 0.8f) Chirp(t, at, 4400, 3, 0.05f);
    for (float at = 0.45f; at < kLoop + kOverrun; at += 1.1f) Chirp(t, at, 3700, 2, 0.035f);
    // The single calls and croaks lie between 1.3 s and 10.72 s, clear of the 0.6 s blend, so none
    // is cut or doubled.
    BirdCall(t, 1.3f, 2400, 3400, 0.14f, 0.1f);
    BirdCall(t, 1.48f, 3400, 2600, 0.2f, 0.1f);
    BirdCall(t, 4.6f, 1200, 1220, 0.3f, 0.08f);
    BirdCall(t, 5.05f, 1500, 1520, 0.4f, 0.08f);
    BirdCall(t, 8.2f, 2800, 3900, 0.12f, 0.07f);
    BirdCall(t, 8.36f, 2800, 3900, 0.12f, 0.07f);
    BirdCall(t, 8.52f, 3900, 2500, 0.25f, 0.07f);
    Croak(t, rng, 3.1f, 0.06f);
    Croak(t, rng, 3.6f, 0.05f);
    Croak(t, rng, 10.4f, 0.06f);
    Track loop = Seamless(t, kLoop);
    loop.Normalise(0.35f);
    return loop.ToClip(true);
}

}  // namespace tf::content
