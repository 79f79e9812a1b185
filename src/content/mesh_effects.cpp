#include <cmath>

#include "content/art_noise.h"
#include "content/mesh_builder.h"
#include "content/mesh_library.h"

// Fire, smoke, dust and blood, and the rain. Each effect object is placed at a height above its
// hex (muzzle flash, dust and small blasts at 1, big blasts and smoke at 2, blood at 0.1), so
// each model reaches down to the ground from there.

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Spikes of flame bursting out of a hot core.
void Burst(MeshBuilder& b, Vec3 centre, float core, float reach, int spikes, uint32_t seed) {
    ArtRng rng(seed);
    b.Ball(centre, {core, core, core}, 4, 8, Paint::FireHot);
    for (int i = 0; i < spikes; ++i) {
        const float t = rng.Range(0, 2 * kPi), up = rng.Range(-0.4f, 0.7f);
        const Vec3 d = Normalised({std::cos(t), up, std::sin(t)});
        const float len = reach * rng.Range(0.6f, 1.0f);
        b.Tube(centre + d * (core * 0.5f), centre + d * len, core * 0.55f, 0, 5, i % 2 ? Paint::Fire : Paint::Yellow);
    }
}

// Lumpy puffs scattered round a centre, rising from `low` to `high`.
void Puffs(MeshBuilder& b, Vec3 centre, float spread, float low, float high, float size, int count, Paint a,
           Paint c, uint32_t seed) {
    ArtRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float t = rng.Range(0, 2 * kPi), r = spread * std::sqrt(rng.Unit());
        const float h = low + (high - low) * rng.Unit(), s = size * rng.Range(0.6f, 1.1f);
        b.Ball(centre + Vec3{r * std::cos(t), h, r * std::sin(t)}, {s, s * 0.85f, s}, 4, 8, i % 3 ? a : c, 0.25f,
               seed + uint32_t(i));
    }
}

}  // namespace

Mesh MakeMuzzleFlash() {
    MeshBuilder b;
    Burst(b, {0, -0.25f, -0.5f}, 0.1f, 0.42f, 8, 0xF1A5);
    return b.Finish();
}

Mesh MakeDust() {
    MeshBuilder b;
    Puffs(b, {0, -1, 0}, 0.55f, 0.1f, 0.7f, 0.24f, 9, Paint::Dust, Paint::Sand, 0xD057);
    return b.Finish();
}

Mesh MakeSmallExplosion() {
    MeshBuilder b;
    Burst(b, {0, -0.55f, 0}, 0.26f, 0.75f, 10, 0xB00B);
    Puffs(b, {0, -1, 0}, 0.45f, 0.5f, 1.3f, 0.22f, 7, Paint::Smoke, Paint::SmokeDark, 0x5E0E);
    Puffs(b, {0, -1, 0}, 0.6f, 0.05f, 0.25f, 0.16f, 6, Paint::Earth, Paint::EarthDark, 0xD127);
    return b.Finish();
}

Mesh MakeLargeExplosion() {
    MeshBuilder b;
    Burst(b, {0, -1.1f, 0}, 0.55f, 1.5f, 14, 0xB16B);
    Burst(b, {0.5f, -1.5f, 0.3f}, 0.3f, 0.8f, 6, 0xB16C);
    Puffs(b, {0, -2, 0}, 0.7f, 1.4f, 3.4f, 0.42f, 12, Paint::SmokeDark, Paint::Smoke, 0x5E1F);
    Puffs(b, {0, -2, 0}, 1.1f, 0.05f, 0.45f, 0.26f, 10, Paint::Earth, Paint::EarthDark, 0xD128);
    return b.Finish();
}

// Coloured smoke marking a taken objective: a column drifting east with the wind.
Mesh MakeSmoke(bool side1) {
    MeshBuilder b;
    const Paint main = side1 ? Paint::SmokeGreen : Paint::SmokeRed;
    ArtRng rng(side1 ? 0x6EE7 : 0x6ED0);
    b.Tube({0.3f, -2, -0.3f}, {0.3f, -1.86f, -0.3f}, 0.06f, 0.06f, 8, Paint::OliveDark);  // the grenade
    for (int i = 0; i < 12; ++i) {
        const float h = float(i) / 11, s = 0.16f + 0.3f * h;
        const Vec3 c{0.3f + 1.1f * h * h + rng.Range(-0.1f, 0.1f), -1.8f + 3.2f * h, -0.3f + rng.Range(-0.15f, 0.15f)};
        b.Ball(c, {s, s * 0.8f, s}, 4, 8, i % 4 == 3 ? Paint::Smoke : main, 0.25f, 900 + i);
    }
    return b.Finish();
}

Mesh MakeBlood() {
    MeshBuilder b;
    ArtRng rng(0xB100D);
    b.Ring({0, -0.06f, 0}, 0, 0.3f, 9, Paint::Blood);
    for (int i = 0; i < 9; ++i) {
        const float t = rng.Range(0, 2 * kPi), r = rng.Range(0.25f, 0.6f);
        b.Ring({r * std::cos(t), -0.06f + 0.004f * (i + 1), r * std::sin(t)}, 0, rng.Range(0.04f, 0.13f), 7, Paint::Blood,
               rng.Range(0, 60));
    }
    return b.Finish();
}

// Streaks of rain over the whole battlefield, slanting with the wind.
Mesh MakeRain() {
    MeshBuilder b;
    ArtRng rng(0x7A17);
    const Vec3 facing{0, 0, -1}, slant{0.12f, -1, 0};
    for (int i = 0; i < 1400; ++i) {
        const Vec3 top{rng.Range(-4, 51), rng.Range(1.5f, 14), rng.Range(-34, 4)};
        const float len = rng.Range(0.35f, 0.6f), w = 0.018f;
        const Vec3 bottom = top + slant * len;
        const uint16_t a = b.Vertex(top + Vec3{-w, 0, 0}, facing, Paint::Rain);
        b.Vertex(top + Vec3{w, 0, 0}, facing, Paint::Rain);
        b.Vertex(bottom + Vec3{w, 0, 0}, facing, Paint::Rain);
        b.Vertex(bottom + Vec3{-w, 0, 0}, facing, Paint::Rain);
        b.Quad(a, uint16_t(a + 1), uint16_t(a + 2), uint16_t(a + 3));
    }
    return b.Finish();
}

}  // namespace tf::content
