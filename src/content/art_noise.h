#pragma once
// Our own deterministic noise for painting and synthesis: the same picture and sound every run,
// and never a draw from the game's random sources.

#include <cmath>
#include <cstdint>

namespace tf::content {

// A small seeded generator (splitmix64).
class ArtRng {
public:
    explicit ArtRng(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) / float(1ull << 24); }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Uniform in [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    uint64_t s_;
};

// A repeatable value in [0, 1) for an integer lattice point.
inline float LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFFFF) / float(0x1000000);
}

// Smooth value noise in [0, 1); `period` > 0 makes it tile every `period` lattice cells.
inline float ValueNoise(float x, float y, uint32_t seed, int period = 0) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        if (period > 0) {
            i = ((i % period) + period) % period;
            j = ((j % period) + period) % period;
        }
        return LatticeValue(i, j, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Several octaves of value noise, each twice as fine and half as strong; result in [0, 1).
inline float Fractal(float x, float y, uint32_t seed, int octaves, int period = 0) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * ValueNoise(x, y, seed + uint32_t(o) * 101u, period);
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    return sum / norm;
}

}  // namespace tf::content
