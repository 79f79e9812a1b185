#include <algorithm>
#include <cmath>

#include "content/art_noise.h"
#include "content/canvas.h"
#include "content/texture_library.h"

// Ground pictures laid over a hex tile, north up: the tile fills the picture from edge to edge
// east-west. Each ground has its own colour and grain, and every tile gets a dark rim so the hex
// grid reads at a glance.

namespace tf::content {

namespace {

constexpr int kSize = 256;

// Signed distance (tile units, negative inside) from the edge of the tile.
float TileEdgeDistance(float x, float z) {
    const float ax = std::fabs(x), az = std::fabs(z);
    return std::max(az - 0.85f, (0.85f * ax + 0.5f * az) / 0.98615f - 0.862f);
}

using Ground = Rgba (*)(float u, float v);

Rgba Clear(float u, float v) {
    const float n = Fractal(u * 5, v * 5, 11, 4);
    Rgba c = Mix(Rgb8(104, 142, 58), Rgb8(158, 186, 92), n);
    const float grain = ValueNoise(u * 90, v * 90, 12);
    c = Scaled(c, 0.92f + 0.16f * grain);
    if (LatticeValue(int(u * 64), int(v * 64), 13) > 0.985f) c = Mix(c, Rgb8(236, 226, 120), 0.7f);
    return c;
}

Rgba Jungle(float u, float v) {
    return Scaled(Rgb8(40, 86, 32), 0.75f + 0.4f * Fractal(u * 4, v * 4, 22, 3));
}

Rgba DenseJungle(float u, float v) {
    return Scaled(Rgb8(20, 50, 20), 0.75f + 0.4f * Fractal(u * 5, v * 5, 32, 3));
}

Rgba Trail(float u, float v) {
    const float n = Fractal(u * 6, v * 6, 41, 4);
    Rgba c = Mix(Rgb8(122, 94, 58), Rgb8(170, 136, 88), n);
    // Wheel-less ruts: worn lines running across the tile, a little wavy.
    const float rut = std::fabs(std::sin((v + 0.05f * ValueNoise(u * 4, v * 4, 42)) * 3.14159f * 7));
    c = Scaled(c, 0.9f + 0.12f * rut);
    // Grass creeping in from the sides.
    const float d = TileEdgeDistance((u - 0.5f) * 2, (0.5f - v) * 2);
    const float grass = std::clamp((d + 0.14f + 0.1f * ValueNoise(u * 18, v * 18, 43)) * 6, 0.0f, 1.0f);
    return Mix(c, Clear(u, v), grass * 0.8f);
}

Rgba Stream(float u, float v) {
    const float flow = Fractal(u * 3, v * 3, 51, 3);
    Rgba c = Mix(Rgb8(36, 88, 132), Rgb8(70, 128, 168), flow);
    const float ripple = std::sin((u * 26 + v * 8 + 5 * ValueNoise(u * 5, v * 5, 52)) * 3.14159f);
    if (ripple > 0.82f) c = Mix(c, Rgb8(170, 206, 226), (ripple - 0.82f) * 3);
    const float d = TileEdgeDistance((u - 0.5f) * 2, (0.5f - v) * 2);
    const float bank = std::clamp((d + 0.1f + 0.06f * ValueNoise(u * 16, v * 16, 53)) * 12, 0.0f, 1.0f);
    return Mix(c, Rgb8(104, 88, 58), bank * 0.8f);
}

Rgba TallGrass(float u, float v) {
    const float blades = ValueNoise(u * 70, v * 9, 61), patches = Fractal(u * 4, v * 4, 62, 3);
    Rgba c = Mix(Rgb8(132, 124, 52), Rgb8(196, 176, 86), patches);
    return Scaled(c, 0.78f + 0.36f * blades);
}

constexpr Ground kGrounds[] = {Clear, Jungle, Trail, Stream, TallGrass, DenseJungle};

// The canopy seen from above: clumps of leaves, each a darker body with a sunlit top.
void LeafClumps(Canvas& c, int count, float size, Rgba body, Rgba lit, uint64_t seed) {
    ArtRng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float x = rng.Range(0, kSize), y = rng.Range(0, kSize), r = size * rng.Range(0.6f, 1.2f);
        const float k = rng.Range(0.8f, 1.15f);
        c.FillEllipse(x, y, r, r * 0.8f, Scaled(body, k));
        c.FillEllipse(x - r * 0.25f, y - r * 0.3f, r * 0.55f, r * 0.42f, Scaled(lit, k));
    }
}

void DarkRim(Canvas& c) {
    c.Shade([](float x, float y, Rgba col) {
        const float d = TileEdgeDistance((x / kSize - 0.5f) * 2, (0.5f - y / kSize) * 2);
        if (d > -0.035f) return Scaled(col, 0.45f);
        if (d > -0.12f) return Scaled(col, 0.86f + 0.14f * (-d - 0.035f) / 0.085f);
        return col;
    });
}

}  // namespace

TextureImage PaintTerrain(int terCode) {
    const Ground ground = kGrounds[terCode >= 0 && terCode < 6 ? terCode : 0];
    Canvas c(kSize, kSize);
    c.Shade([ground](float x, float y, Rgba) {
        Rgba col = ground(x / kSize, y / kSize);
        col.a = 1;
        return col;
    });
    if (terCode == 1) LeafClumps(c, 420, 11, Rgb8(44, 96, 36), Rgb8(86, 140, 54), 0x1EAF);
    if (terCode == 5) LeafClumps(c, 700, 13, Rgb8(22, 58, 22), Rgb8(50, 98, 36), 0xDE5E);
    DarkRim(c);
    return c.Image();
}

}  // namespace tf::content
