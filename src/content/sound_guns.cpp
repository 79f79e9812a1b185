/*
 * Builds the gunfire, reload and footstep clips by layering filtered noise bursts, gliding tones
 * and clacks onto a Track at times given in seconds. Gunshots go through Shot, which turns a Voice
 * into four layers; the other sounds place their layers directly. Each maker then normalises the
 * finished mix and converts it to a clip. The layers of a clip draw from one generator, so adding
 * or moving a noise layer changes the noise of those after it.
 */
#include "content/sound_library.h"
#include "content/sound_synth.h"

// Gunfire is a sharp crack, the bark of the muzzle blast and a low thump, with the jungle
// answering a moment later. Each weapon has its own voice and rate of fire.

namespace tf::content {

namespace {

// One line of numbers per layer of Shot: high-passed crack, band-passed bark, gliding thump,
// low-passed tail. Each Tau is the time in seconds in which that layer falls to about 37% of its
// level.
struct Voice {
    float crackHz, crackGain, crackTau;
    float barkHz, barkQ, barkGain, barkTau;
    float thumpHz, thumpGain, thumpTau;
    float tailGain, tailTau;
};

// The braces fill Voice by position, so a field added in the middle would shift the later numbers
// of each weapon.
constexpr Voice kM16{2200, 0.9f, 0.008f, 900, 0.9f, 0.8f, 0.03f, 110, 0.5f, 0.03f, 0.12f, 0.18f};
constexpr Voice kAk{1600, 0.8f, 0.01f, 520, 0.8f, 1.0f, 0.045f, 85, 0.7f, 0.04f, 0.16f, 0.22f};
constexpr Voice kSks{1800, 1.0f, 0.012f, 650, 0.8f, 1.0f, 0.05f, 90, 0.8f, 0.045f, 0.2f, 0.3f};
constexpr Voice kMg{1400, 0.8f, 0.01f, 420, 0.8f, 1.1f, 0.05f, 75, 0.9f, 0.05f, 0.18f, 0.25f};
constexpr Voice kShotgun{1200, 0.7f, 0.015f, 300, 0.7f, 1.2f, 0.08f, 70, 1.1f, 0.08f, 0.25f, 0.35f};

void Shot(Track& t, ArtRng& rng, float at, const Voice& v, float gain = 1) {
    AddNoiseBurst(t, rng, at, 0.08f, Biquad(Biquad::High, v.crackHz), gain * v.crackGain, v.crackTau, 0.0005f);
    AddNoiseBurst(t, rng, at, 0.3f, Biquad(Biquad::Band, v.barkHz, v.barkQ), gain * v.barkGain * 2.5f, v.barkTau);
    // The thump slides down to its nominal pitch, for kM16 from 176 to 110 Hz.
    AddTone(t, at, 0.25f, v.thumpHz * 1.6f, v.thumpHz, gain * v.thumpGain, v.thumpTau);
    AddNoiseBurst(t, rng, at + 0.01f, 0.9f, Biquad(Biquad::Low, 700), gain * v.tailGain, v.tailTau, 0.02f);
}

SoundClip Burst(const Voice& v, int shots, float gap, float seconds, uint64_t seed) {
    Track t(seconds);
    ArtRng rng(seed);
    // The jitter is smaller than the 0.01 s lead-in, so no shot starts before the track does. With
    // a gap of 0.075 s, five shots begin at about 0.01 to 0.31 s, a rate of 800 a minute.
    for (int i = 0; i < shots; ++i) Shot(t, rng, 0.01f + i * gap + rng.Range(-0.004f, 0.004f), v, rng.Range(0.85f, 1.0f));
    t.Echo(0.17f, 0.25f);
    t.Normalise(0.9f);
    return t.ToClip();
}

}  // namespace

SoundClip MakeRifleBurst() { return Burst(kM16, 5, 0.075f, 1.0f, 0x3161); }
SoundClip MakeAkBurst() { return Burst(kAk, 5, 0.1f, 1.15f, 0xA647); }

SoundClip MakeMachineGun() {
    Track t(1.5f);
    ArtRng rng(0x3660);
    for (int i = 0; i < 10; ++i) {
        Shot(t, rng, 0.01f + i * 0.105f + rng.Range(-0.005f, 0.005f), kMg, rng.Range(0.85f, 1.0f));
        // Odd shots only, so five clacks for ten shots, each 0.05 s after the shot's time before
        // jitter.
        if (i % 2) AddClack(t, rng, 0.06f + i * 0.105f, rng.Range(3800, 4600), 0.05f);  // links falling
    }
    t.Echo(0.19f, 0.25f);
    t.Normalise(0.9f);
    return t.ToClip();
}

SoundClip MakeSksShot() {
    Track t(1.2f);
    ArtRng rng(0x5C5);
    Shot(t, rng, 0.01f, kSks);
    t.Echo(0.18f, 0.3f);
    // This echo also repeats the first one, adding a faint copy at 0.59 s with gain 0.3 * 0.12 =
    // 0.036.
    t.Echo(0.41f, 0.12f);
    t.Normalise(0.9f);
    return t.ToClip();
}

SoundClip MakeShotgun() {
    Track t(1.15f);
    ArtRng rng(0x5609);
    Shot(t, rng, 0.01f, kShotgun);
    // Echo copies only what is already on the track, so calling it before the pump layers keeps
    // those dry.
    t.Echo(0.2f, 0.22f);
    // The pump worked back and forward.
    AddNoiseBurst(t, rng, 0.56f, 0.08f, Biquad(Biquad::Band, 1800, 1.2f), 0.25f, 0.03f, 0.01f);
    AddClack(t, rng, 0.62f, 2600, 0.5f);
    AddNoiseBurst(t, rng, 0.72f, 0.07f, Biquad(Biquad::Band, 2000, 1.2f), 0.25f, 0.025f, 0.01f);
    AddClack(t, rng, 0.78f, 3000, 0.6f);
    t.Normalise(0.9f);
    return t.ToClip();
}

// Magazine out, the empty one dropping, a fresh one seated and the bolt let go.
SoundClip MakeReload() {
    Track t(1.3f);
    ArtRng rng(0x2E10);
    AddClack(t, rng, 0.05f, 3200, 0.6f);
    AddNoiseBurst(t, rng, 0.08f, 0.12f, Biquad(Biquad::Band, 1500, 1), 0.2f, 0.03f, 0.01f);
    AddNoiseBurst(t, rng, 0.3f, 0.15f, Biquad(Biquad::Low, 300), 0.6f, 0.03f);
    AddNoiseBurst(t, rng, 0.55f, 0.1f, Biquad(Biquad::Band, 2200, 1), 0.25f, 0.03f, 0.02f);
    AddClack(t, rng, 0.63f, 2700, 0.9f);
    AddClack(t, rng, 0.66f, 3500, 0.5f);
    AddNoiseBurst(t, rng, 0.88f, 0.14f, Biquad(Biquad::Band, 2600, 1.5f), 0.3f, 0.05f, 0.04f);
    AddClack(t, rng, 1.02f, 3000, 1.0f);
    AddClack(t, rng, 1.04f, 4200, 0.6f);
    t.Normalise(0.85f);
    return t.ToClip();
}

// Boots on soft ground and the leaves brushed aside.
SoundClip MakeFootsteps() {
    Track t(1.3f);
    ArtRng rng(0xF007);
    for (int i = 0; i < 4; ++i) {
        // Every second step is softer, like the other foot. The last step starts by 0.94 s and its
        // longest layer ends by 1.25 s, inside the 1.3 s track.
        const float at = 0.05f + i * 0.29f + rng.Range(-0.02f, 0.02f), g = i % 2 ? 0.85f : 1.0f;
        AddNoiseBurst(t, rng, at, 0.15f, Biquad(Biquad::Low, 220), g * 1.6f, 0.035f, 0.004f);
        AddNoiseBurst(t, rng, at + 0.015f, 0.2f, Biquad(Biquad::Band, 2800, 0.8f), g * 0.25f, 0.06f, 0.01f);
        AddNoiseBurst(t, rng, at + 0.06f, 0.25f, Biquad(Biquad::Band, 4200, 1.0f), g * 0.12f, 0.08f, 0.03f);
    }
    t.Normalise(0.75f);
    return t.ToClip();
}

}  // namespace tf::content
