/*
 * Supplies random numbers in two ways: a seeded generator spreads one 64-bit seed over four state
 * words and maps its raw output onto integer or float ranges, while a scripted source replays a
 * queue of given values and checks them against the range asked for. Seeded draws advance shared
 * state, so the order of calls decides the numbers. Scripted draws go through Take, which counts
 * them for the error messages.
 */
#include "platform/random.h"

#include <cmath>
#include <random>
#include <sstream>

namespace tf {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    // SplitMix moves seed on at each call, so the four words differ and the state cannot be all
    // zero, a state Next could never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t SeededRandom::SystemSeed() {
    std::random_device rd;
    return (uint64_t(rd()) << 32) ^ rd();
}

uint64_t SeededRandom::Next() {  // xoshiro256**
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int SeededRandom::Range(int a, int b) {
    // An empty range consumes no output, so the sequence stays where it was.
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do x = Next();
    while (x >= limit);
    // For a = -2 and b = 4 the span is 6, so an x of 17 leaves 5 and the result is 3.
    return int(int64_t(a) + int64_t(x % span));
}

float SeededRandom::Range(float a, float b) {
    constexpr uint64_t kSteps = (1u << 24) - 1;  // 24 bits: every step is exact in a float
    double u = double(Next() >> 40) / double(kSteps);
    if (u > 1) u = 1;
    return float(a + (double(b) - a) * u);
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}

double ScriptedRandom::Take(const std::string& what) {
    if (values_.empty()) {
        std::ostringstream msg;
        msg << "scripted random ran dry at draw " << drawn_ + 1 << " (" << what << ")";
        throw ScriptError(msg.str());
    }
    double v = values_.front();
    values_.pop_front();
    ++drawn_;
    return v;
}

int ScriptedRandom::Range(int a, int b) {
    std::ostringstream what;
    what << "Range(int " << a << ", " << b << ")";
    double v = Take(what.str());
    // Take has already removed the value, so a misfit is gone from the queue when this throws.
    bool fits = b <= a ? v == a : (v >= a && v < b);
    if (!fits || std::floor(v) != v) {
        std::ostringstream msg;
        msg << "scripted draw " << drawn_ << " is " << v << ", not a whole number in " << what.str();
        throw ScriptError(msg.str());
    }
    return int(v);
}

float ScriptedRandom::Range(float a, float b) {
    std::ostringstream what;
    what << "Range(float " << a << ", " << b << ")";
    double v = Take(what.str());
    // Seeded draws of a reversed range fall between its ends, so a script may too.
    const double lo = std::fmin(a, b), hi = std::fmax(a, b);
    // Written as a negated test so that a NaN fails too.
    if (!(v >= lo && v <= hi)) {
        std::ostringstream msg;
        msg << "scripted draw " << drawn_ << " is " << v << ", outside " << what.str();
        throw ScriptError(msg.str());
    }
    return float(v);
}

}  // namespace tf
