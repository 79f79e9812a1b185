#pragma once
// The synthesiser's parts: a float track at the clip rate, seeded noise, resonant filters and
// decays. Every clip is mixed from these and then turned into 16-bit samples.

#include <cmath>
#include <vector>

#include "content/art_noise.h"
#include "content/sounds.h"

namespace tf::content {

inline constexpr int kRate = 22050;
inline constexpr float kTwoPi = 6.2831853f;

// A second-order filter (low, high or band pass) at a cutoff and resonance.
class Biquad {
public:
    enum Kind { Low, High, Band };
    Biquad(Kind kind, float hz, float q = 0.707f) { Tune(kind, hz, q); }
    // New settings, keeping what is already ringing in it.
    void Tune(Kind kind, float hz, float q = 0.707f);
    float operator()(float x);

private:
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class Track {
public:
    explicit Track(float seconds) : s_(size_t(seconds * kRate), 0.0f) {}
    size_t Size() const { return s_.size(); }
    float& operator[](size_t i) { return s_[i]; }
    float operator[](size_t i) const { return s_[i]; }
    // Adds v at time t (seconds), ignored past the end.
    void Add(float t, float v) {
        const long i = std::lround(t * kRate);
        if (i >= 0 && size_t(i) < s_.size()) s_[size_t(i)] += v;
    }
    void AddAt(size_t i, float v) {
        if (i < s_.size()) s_[i] += v;
    }
    // A repeat of the whole track `delay` seconds later at `gain`, as the jungle throws a sound back.
    void Echo(float delay, float gain);
    // Scales so the loudest sample reaches `peak` (of full scale).
    void Normalise(float peak);
    SoundClip ToClip(bool loop = false) const;

private:
    std::vector<float> s_;
};

// Noise through a filter, shaped by a decay of time constant `tau`, added from `at` for
// `length` seconds; `attack` seconds of rise first.
void AddNoiseBurst(Track& t, ArtRng& rng, float at, float length, Biquad filter, float gain, float tau,
                   float attack = 0.001f);

// A decaying sine whose pitch glides from `hz0` to `hz1` over its length.
void AddTone(Track& t, float at, float length, float hz0, float hz1, float gain, float tau, float attack = 0.002f);

// A metal part meeting another: a ping over a tick of noise.
void AddClack(Track& t, ArtRng& rng, float at, float hz, float gain);

inline float Decay(float t, float tau) { return std::exp(-t / tau); }

}  // namespace tf::content
