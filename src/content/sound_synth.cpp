/*
 * Holds the building blocks of the sounds: a two-pole filter, a sample track with echo and level
 * control, and helpers that mix noise, tones and clacks into it. Makers add layers first, then
 * Echo, then Normalise, and ToClip last, since it clips whatever still exceeds full scale.
 */
#include "content/sound_synth.h"

#include <algorithm>

namespace tf::content {

void Biquad::Tune(Kind kind, float hz, float q) {
    // The cap keeps the frequency below half the sample rate, where the formulas hold; q must not
    // be zero. Only coefficients change here, so a running filter can be retuned without losing
    // its history.
    const float w = kTwoPi * std::min(hz, kRate * 0.45f) / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case Low: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
        case High: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
        case Band: b0 = alpha, b1 = 0, b2 = -alpha; break;
    }
    const float a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

void Track::Echo(float delay, float gain) {
    const size_t d = size_t(delay * kRate);
    // Runs backwards so that s_[i - d] is still unechoed, giving one repeat; forwards, each echo
    // would echo again. A delay as long as the track does nothing.
    for (size_t i = s_.size(); i-- > d;) s_[i] += gain * s_[i - d];
}

void Track::Normalise(float peak) {
    float top = 0;
    for (float v : s_) top = std::max(top, std::fabs(v));
    // A silent track has no peak to divide by.
    if (top <= 0) return;
    for (float& v : s_) v *= peak / top;
}

SoundClip Track::ToClip(bool loop) const {
    SoundClip c;
    c.sampleRate = kRate;
    c.loop = loop;
    c.samples.reserve(s_.size());
    // A one-shot opens and closes on silence, so it never starts or stops with a click.
    const size_t in = loop ? 0 : kRate / 1000, out = loop ? 0 : kRate / 60;
    for (size_t i = 0; i < s_.size(); ++i) {
        float k = 1;
        if (i < in) k = float(i) / in;
        // Reaches exactly 0 on the last sample. For a loop both lengths are 0, so neither fade nor
        // its division runs.
        if (s_.size() - i <= out) k = std::min(k, float(s_.size() - 1 - i) / out);
        c.samples.push_back(int16_t(std::lround(std::clamp(s_[i] * k, -1.0f, 1.0f) * 32767)));
    }
    return c;
}

void AddNoiseBurst(Track& t, ArtRng& rng, float at, float length, Biquad filter, float gain, float tau, float attack) {
    const size_t start = size_t(std::max(0.0f, at) * kRate), n = size_t(length * kRate);
    const size_t rise = size_t(attack * kRate);
    const float fall = std::exp(-1.0f / (tau * kRate));
    float env = 1;
    for (size_t i = 0; i < n; ++i) {
        // The decay starts only after the linear rise, so env still stands at 1 when the peak is
        // reached.
        const float e = i < rise ? float(i) / rise : (env *= fall);
        t.AddAt(start + i, gain * e * filter(rng.Signed()));
    }
}

void AddTone(Track& t, float at, float length, float hz0, float hz1, float gain, float tau, float attack) {
    const size_t start = size_t(std::max(0.0f, at) * kRate), n = size_t(length * kRate);
    const size_t rise = size_t(attack * kRate);
    const float fall = std::exp(-1.0f / (tau * kRate));
    float phase = 0, env = 1;
    for (size_t i = 0; i < n; ++i) {
        const float k = float(i) / n;
        // Summing the phase keeps a glide true to its range. Multiplying the current pitch by time
        // instead would end a 176 to 110 Hz glide at 44 Hz.
        phase += kTwoPi * (hz0 + (hz1 - hz0) * k) / kRate;
        const float e = i < rise ? float(i) / rise : (env *= fall);
        t.AddAt(start + i, gain * e * std::sin(phase));
    }
}

}  // namespace tf::content

namespace tf::content {

void AddClack(Track& t, ArtRng& rng, float at, float hz, float gain) {
    AddNoiseBurst(t, rng, at, 0.05f, Biquad(Biquad::Band, hz, 3), gain * 3, 0.006f, 0.0003f);
    AddTone(t, at, 0.08f, hz * 1.3f, hz * 1.3f, gain * 0.25f, 0.015f, 0.0005f);
}

}  // namespace tf::content
