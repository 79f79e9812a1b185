#include <cmath>

#include "content/art_noise.h"
#include "content/mesh_builder.h"
#include "content/mesh_library.h"

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265358979f;

// The picture lies north up over the tile.
void TileUV(Vec3 p, float& u, float& v) {
    u = 0.5f + 0.5f * p.x;
    v = 0.5f - 0.5f * p.z;
}

}  // namespace

Mesh MakeHexTile() {
    MeshBuilder b;
    constexpr float kDepth = 0.15f;
    const Vec3 up{0, 1, 0};
    const uint16_t centre = b.Vertex({0, 0, 0}, up, 0.5f, 0.5f);
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k);
        float u, v;
        TileUV(p, u, v);
        b.Vertex(p, up, u, v);
    }
    for (int k = 0; k < 6; ++k) b.Tri(centre, uint16_t(centre + 1 + (k + 1) % 6), uint16_t(centre + 1 + k));
    // The sides show the picture's border colour.
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k), q = TileCorner(k + 1);
        const Vec3 n = Normalised(p + q);
        float u, v;
        TileUV((p + q) * 0.49f, u, v);
        const uint16_t i = b.Vertex(p, n, u, v);
        b.Vertex(q, n, u, v);
        b.Vertex(q + Vec3{0, -kDepth, 0}, n, u, v);
        b.Vertex(p + Vec3{0, -kDepth, 0}, n, u, v);
        b.Quad(i, uint16_t(i + 3), uint16_t(i + 2), uint16_t(i + 1));
    }
    return b.Finish(kLaidFlat);
}

// A jungle clump: a broad canopy tree, a palm leaning out of it and undergrowth at their feet.
// Each clump is turned and tilted at random by the map, so no two look alike. Every part is
// closed and wound alike, the fronds drawn on both sides, so that back faces never show.
Mesh MakeTree(const TreeGrain& g) {
    MeshBuilder b;
    // Canopy tree.
    b.Tube({0, 0, 0}, {0.04f, 0.95f, 0.02f}, 0.085f, 0.055f, g.trunkSides, Paint::Bark);
    if (g.branchSides > 0) {
        b.Tube({0.04f, 0.95f, 0.02f}, {0.22f, 1.25f, 0.05f}, 0.05f, 0.03f, g.branchSides, Paint::BarkDark);
        b.Tube({0.04f, 0.95f, 0.02f}, {-0.18f, 1.2f, -0.06f}, 0.045f, 0.03f, g.branchSides, Paint::BarkDark);
    }
    b.Ball({0.02f, 1.32f, 0.0f}, {0.46f, 0.3f, 0.44f}, g.canopyRings, g.canopySegments, Paint::Leaf, 0.18f, 11);
    b.Ball({0.22f, 1.24f, 0.12f}, {0.3f, 0.22f, 0.28f}, g.ballRings, g.ballSegments, Paint::LeafDark, 0.2f, 12);
    b.Ball({-0.2f, 1.2f, -0.1f}, {0.28f, 0.2f, 0.3f}, g.ballRings, g.ballSegments, Paint::LeafDark, 0.2f, 13);
    b.Ball({0.0f, 1.52f, -0.02f}, {0.26f, 0.16f, 0.26f}, g.ballRings, g.ballSegments, Paint::LeafLight, 0.15f, 14);
    // Palm: a bent trunk and drooping fronds.
    const Vec3 p0{0.3f, 0, -0.18f}, p1{0.4f, 0.8f, -0.22f}, p2{0.56f, 1.6f, -0.3f};
    b.Tube(p0, p1, 0.055f, 0.045f, g.palmSides, Paint::Bark);
    b.Tube(p1, p2, 0.045f, 0.035f, g.palmSides, Paint::Bark);
    const size_t fronds = b.m.indices.size();
    for (int k = 0; k < 7; ++k) {
        const float t = 2 * kPi * k / 7 + 0.4f;
        const Vec3 dir{std::cos(t), 0, std::sin(t)}, side{-std::sin(t), 0, std::cos(t)};
        const Vec3 mid = p2 + dir * 0.32f + Vec3{0, 0.08f, 0}, tip = p2 + dir * 0.62f + Vec3{0, -0.22f, 0};
        b.Face({p2 - side * 0.02f, mid - side * 0.1f, tip, mid + side * 0.1f, p2 + side * 0.02f}, Paint::Palm);
    }
    b.BothSides(fronds);
    // Undergrowth.
    b.Ball({-0.26f, 0.18f, 0.2f}, {0.3f, 0.2f, 0.26f}, g.ballRings, g.ballSegments, Paint::LeafLight, 0.22f, 15);
    b.Ball({0.18f, 0.12f, 0.3f}, {0.2f, 0.14f, 0.18f}, g.underRings, g.underSegments, Paint::Leaf, 0.22f, 16);
    return b.Finish();
}

}  // namespace tf::content
