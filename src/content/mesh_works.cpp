#include <cmath>

#include "content/art_noise.h"
#include "content/mesh_builder.h"
#include "content/mesh_library.h"

// What the fighting leaves on a hex: dug-in positions, barricades, mines, rubble, the tunnel and
// the camp flags. Small things sit off the hex centre, where a unit's counter would hide them.
// Mines are laid flat on the hex like its tile; positions, barricades, rubble and flags stand
// unturned.

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Turned about the vertical so that its x axis runs along (dx, dz).
Mat3 Along(float dx, float dz) { return AxisRotation({0, 1, 0}, std::atan2(-dz, dx) * 180 / kPi); }

// A row of sandbags from p to q, two courses, the upper one shifted by half a bag.
void SandbagWall(MeshBuilder& b, Vec3 p, Vec3 q, int bags) {
    const Vec3 d = q - p;
    const float len = std::sqrt(Dot(d, d)), half = len / bags / 2;
    const Mat3 r = Along(d.x, d.z);
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < bags - layer; ++i) {
            const float t = (i + 0.5f + 0.5f * layer) / bags;
            const Paint paint = (i + layer) % 2 ? Paint::SandbagDark : Paint::Sandbag;
            b.Box(p + d * t + Vec3{0, 0.055f + layer * 0.105f, 0}, {half * 0.96f, 0.05f, 0.085f}, paint, r);
        }
}

}  // namespace

Mesh MakeFoxhole() {
    MeshBuilder b;
    b.Ring({0, 0.02f, 0}, 0, 0.7f, 12, Paint::EarthDark);
    for (int k = 0; k < 6; ++k) SandbagWall(b, TileCorner(k) * 0.8f, TileCorner(k + 1) * 0.8f, 3);
    return b.Finish();
}

Mesh MakeClaymore() {
    MeshBuilder b;
    const Vec3 at{0.42f, 0, -0.58f};
    // A curved face bowed towards the enemy, on scissor legs, with its firing wire.
    b.Box(at + Vec3{-0.085f, 0.16f, 0.02f}, {0.09f, 0.065f, 0.022f}, Paint::Olive, Along(1, 0.28f));
    b.Box(at + Vec3{0.085f, 0.16f, 0.02f}, {0.09f, 0.065f, 0.022f}, Paint::Olive, Along(1, -0.28f));
    b.Box(at + Vec3{0, 0.232f, 0.03f}, {0.03f, 0.012f, 0.012f}, Paint::OliveDark);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            b.Tube(at + Vec3{sx * 0.1f, 0.1f, 0.03f}, at + Vec3{sx * 0.16f, 0, 0.03f + sz * 0.07f}, 0.012f, 0.012f, 4,
                   Paint::OliveDark);
    b.Tube(at + Vec3{0, 0.2f, 0.05f}, at + Vec3{-0.3f, 0.01f, 0.42f}, 0.01f, 0.01f, 4, Paint::Black);
    return b.Finish(kLaidFlat);
}

Mesh MakeVcMine() {
    MeshBuilder b;
    const Vec3 at{-0.45f, 0, -0.52f};
    b.Ring(at + Vec3{0, 0.015f, 0}, 0, 0.24f, 10, Paint::Mud);
    b.Tube(at, at + Vec3{0, 0.07f, 0}, 0.14f, 0.12f, 12, Paint::SteelDark);
    b.Tube(at + Vec3{0, 0.07f, 0}, at + Vec3{0, 0.12f, 0}, 0.03f, 0.025f, 6, Paint::Steel);
    for (int k = 0; k < 3; ++k) {
        const float t = 2 * kPi * k / 3;
        const Vec3 base = at + Vec3{0.02f * std::cos(t), 0.12f, 0.02f * std::sin(t)};
        b.Tube(base, base + Vec3{0.04f * std::cos(t), 0.07f, 0.04f * std::sin(t)}, 0.008f, 0.004f, 4, Paint::Steel);
    }
    return b.Finish(kLaidFlat);
}

Mesh MakeStake() {
    MeshBuilder b;
    const Vec3 foot{0.55f, 0, 0.35f}, top = foot + Vec3{0, 0.95f, 0};
    b.Tube(foot, top, 0.028f, 0.022f, 6, Paint::Bamboo);
    const Vec3 a = top + Vec3{0, -0.02f, 0}, c = top + Vec3{0, -0.3f, 0}, tip = top + Vec3{0.38f, -0.14f, 0};
    b.Face({a, tip, c}, Paint::Orange);
    return b.Finish();
}

Mesh MakeBarricade() {
    MeshBuilder b;
    // Sharpened bamboo leaning outwards along every side of the hex, tied to two rails.
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k) * 0.8f, q = TileCorner(k + 1) * 0.8f;
        const Vec3 out = Normalised(p + q);
        for (float h : {0.14f, 0.3f}) b.Tube(p + Vec3{0, h, 0}, q + Vec3{0, h, 0}, 0.022f, 0.022f, 5, Paint::Wood);
        for (int i = 0; i < 4; ++i) {
            const Vec3 foot = p + (q - p) * ((i + 0.5f) / 4);
            const float tall = 0.5f + 0.08f * ((i + k) % 3);
            b.Tube(foot, foot + out * (tall * 0.45f) + Vec3{0, tall, 0}, 0.035f, 0.0f, 6, Paint::Bamboo);
        }
    }
    return b.Finish();
}

Mesh MakeRubble() {
    MeshBuilder b;
    ArtRng rng(0x5A4DBA65);
    b.Ring({0, 0.012f, 0}, 0, 0.78f, 12, Paint::EarthDark);
    b.Ring({0, 0.018f, 0}, 0, 0.32f, 10, Paint::Charred);
    // Burst sandbags flung about and a few charred lumps.
    for (int i = 0; i < 11; ++i) {
        const float t = rng.Range(0, 2 * kPi), r = rng.Range(0.3f, 0.72f);
        const Mat3 turn = Along(std::cos(rng.Range(0, 2 * kPi)), std::sin(rng.Range(0, 2 * kPi))) *
                          AxisRotation({1, 0, 0}, rng.Range(-20, 20));
        b.Box({r * std::cos(t), 0.05f, r * std::sin(t) * 0.9f}, {0.1f, 0.04f, 0.075f},
              i % 3 ? Paint::Sandbag : Paint::SandbagDark, turn);
    }
    for (int i = 0; i < 5; ++i) {
        const float t = rng.Range(0, 2 * kPi), r = rng.Range(0.1f, 0.6f);
        b.Ball({r * std::cos(t), 0.03f, r * std::sin(t)}, {0.08f, 0.05f, 0.07f}, 3, 6, Paint::Charred, 0.3f, 40 + i);
    }
    return b.Finish();
}

Mesh MakeBarricadeRubble() {
    MeshBuilder b;
    ArtRng rng(0xBA221CAD);
    b.Ring({0, 0.012f, 0}, 0, 0.8f, 12, Paint::Ash);
    b.Ring({0, 0.018f, 0}, 0.35f, 0.62f, 12, Paint::Charred);
    // Broken stakes lying where they fell, and a few burnt stumps still standing.
    for (int i = 0; i < 14; ++i) {
        const float t = rng.Range(0, 2 * kPi), r = rng.Range(0.25f, 0.75f), dir = rng.Range(0, 2 * kPi);
        const float len = rng.Range(0.2f, 0.45f);
        const Vec3 c{r * std::cos(t), 0.03f, r * std::sin(t) * 0.9f}, d{std::cos(dir), 0, std::sin(dir)};
        b.Tube(c - d * (len / 2), c + d * (len / 2), 0.025f, 0.02f, 5, i % 2 ? Paint::Charred : Paint::Bamboo);
    }
    for (int k = 0; k < 6; ++k) {
        const Vec3 foot = (TileCorner(k) + TileCorner(k + 1)) * 0.4f;
        b.Tube(foot, foot + Vec3{0, rng.Range(0.08f, 0.2f), 0}, 0.035f, 0.02f, 5, Paint::Charred);
    }
    return b.Finish();
}

Mesh MakeTunnel() {
    MeshBuilder b;
    const Vec3 at{0.35f, 0, 0.3f};
    b.Ball(at + Vec3{0.05f, 0, 0.05f}, {0.5f, 0.12f, 0.44f}, 4, 10, Paint::Earth, 0.2f, 70);
    // A log frame round the shaft, the black mouth and the top of a ladder.
    constexpr float kHalf = 0.17f, kTop = 0.13f;
    b.Box(at + Vec3{0, kTop, kHalf}, {kHalf + 0.04f, 0.035f, 0.035f}, Paint::Wood);
    b.Box(at + Vec3{0, kTop, -kHalf}, {kHalf + 0.04f, 0.035f, 0.035f}, Paint::Wood);
    b.Box(at + Vec3{kHalf, kTop, 0}, {0.035f, 0.035f, kHalf}, Paint::WoodDark);
    b.Box(at + Vec3{-kHalf, kTop, 0}, {0.035f, 0.035f, kHalf}, Paint::WoodDark);
    const float y = kTop + 0.01f, s = kHalf - 0.03f;
    b.Face({at + Vec3{-s, y, s}, at + Vec3{s, y, s}, at + Vec3{s, y, -s}, at + Vec3{-s, y, -s}}, Paint::Black);
    for (float x : {-0.07f, 0.07f}) b.Box(at + Vec3{x, kTop + 0.08f, 0}, {0.012f, 0.08f, 0.012f}, Paint::Bamboo);
    // The lid stands open on its north hinge, still dressed with leaves.
    const Mat3 open = AxisRotation({1, 0, 0}, 105);
    const Vec3 hinge = at + Vec3{0, kTop + 0.03f, kHalf + 0.04f};
    const size_t lid = b.VertexCount();
    b.Box({0, 0.02f, -0.2f}, {0.2f, 0.02f, 0.2f}, Paint::WoodDark);
    b.Ball({0.05f, 0.06f, -0.22f}, {0.12f, 0.05f, 0.1f}, 3, 6, Paint::Leaf, 0.2f, 71);
    b.Ball({-0.08f, 0.06f, -0.12f}, {0.09f, 0.04f, 0.09f}, 3, 6, Paint::LeafDark, 0.2f, 72);
    b.Transform(lid, open, hinge);
    return b.Finish(kTunnelTurn);
}

Mesh MakeFlag() {
    MeshBuilder b;
    // The object stands 0.12 below the ground, so the ground is at y = 0.12 here.
    constexpr float kGround = 0.12f;
    const Vec3 foot{-0.55f, kGround, 0.45f};
    size_t first = b.VertexCount();
    for (int k = 0; k < 4; ++k) {
        const float t = kPi / 2 * k + 0.3f;
        b.Box(foot + Vec3{0.14f * std::cos(t), 0.05f, 0.14f * std::sin(t)}, {0.1f, 0.05f, 0.07f}, Paint::White,
              Along(-std::sin(t), std::cos(t)));
    }
    b.SetUV(first, 0.5f, kFlagStoneV);
    first = b.VertexCount();
    const Vec3 top = foot + Vec3{0, 2.25f, 0};
    b.Tube(foot, top, 0.032f, 0.026f, 8, Paint::White);
    b.SetUV(first, 0.25f, kFlagPoleV);
    first = b.VertexCount();
    b.Ball(top + Vec3{0, 0.05f, 0}, {0.055f, 0.055f, 0.055f}, 4, 8, Paint::White);
    b.SetUV(first, 0.75f, kFlagPoleV);
    // The cloth, waving a little; one sheet serves both sides, lit as seen from the south.
    constexpr int kCols = 6;
    constexpr float kW = 0.95f, kH = 0.62f, kWaves = 1.3f;
    const float x0 = foot.x + 0.03f, yTop = top.y - 0.04f;
    const uint16_t start = uint16_t(b.VertexCount());
    for (int i = 0; i <= kCols; ++i) {
        const float s = float(i) / kCols, w = 2 * kPi * kWaves;
        const float wave = 0.07f * std::sin(s * w) * s;
        const float slope = 0.07f * (w * std::cos(s * w) * s + std::sin(s * w)) / kW;  // dz/dx
        const Vec3 n = Normalised({slope, 0, -1});
        const Vec3 p{x0 + kW * s, yTop, foot.z + wave};
        b.Vertex(p, n, s, 0);
        b.Vertex(p + Vec3{0, -kH, 0}, n, s, kFlagClothV);
    }
    for (int i = 0; i < kCols; ++i) {
        const uint16_t a = uint16_t(start + 2 * i);
        b.Quad(a, uint16_t(a + 1), uint16_t(a + 3), uint16_t(a + 2));
    }
    return b.Finish();
}

}  // namespace tf::content
