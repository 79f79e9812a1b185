#include <algorithm>
#include <cmath>

#include "content/mesh_builder.h"
#include "content/mesh_library.h"
#include "content/texture_library.h"

// A unit stands on the map as a thick counter propped up on a round plinth, leaning back so its
// face looks up at the map camera. The figure's origin is 0.7 above the ground; its children (the
// plinth and the badges) are not turned with it, so each is built for its own rotation.

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kLeanDeg = 40;
constexpr float kFaceW = 1.2f, kFaceH = 1.2f, kThick = 0.14f;
constexpr float kGround = -0.7f;  // the ground below the figure's origin
constexpr float kPlinthTop = kGround + 0.14f, kPlinthR = 0.6f;
constexpr float kBadgeGap = 0.04f;

struct Slab {
    Vec3 centre, right, up, out;  // out: the face's normal, towards the camera
};

Slab CounterSlab() {
    const float a = kLeanDeg * kPi / 180;
    Slab s;
    s.right = {1, 0, 0};
    s.up = {0, std::cos(a), std::sin(a)};
    s.out = {0, std::sin(a), -std::cos(a)};
    // The lowest (back bottom) edge rests on the plinth.
    const float lowest = std::cos(a) * kFaceH / 2 + std::sin(a) * kThick / 2;
    s.centre = {0, kPlinthTop + lowest, 0.05f};
    return s;
}

// The face picture's frame colour, for the counter's edges and back.
constexpr float kEdgeU = 0.012f, kEdgeV = 0.5f;

}  // namespace

Mesh MakeCounter() {
    const Slab s = CounterSlab();
    MeshBuilder b;
    auto corner = [&](float x, float y, float z) {
        return s.centre + s.right * (x * kFaceW / 2) + s.up * (y * kFaceH / 2) + s.out * (z * kThick / 2);
    };
    // The face: the picture upright, its top row along the counter's top edge.
    const uint16_t tl = b.Vertex(corner(-1, 1, 1), s.out, 0, 0), tr = b.Vertex(corner(1, 1, 1), s.out, 1, 0);
    const uint16_t br = b.Vertex(corner(1, -1, 1), s.out, 1, 1), bl = b.Vertex(corner(-1, -1, 1), s.out, 0, 1);
    b.Quad(bl, br, tr, tl);
    auto edge = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        const Vec3 n = Normalised(Cross(p1 - p0, p2 - p0));
        const uint16_t i = b.Vertex(p0, n, kEdgeU, kEdgeV);
        b.Vertex(p1, n, kEdgeU, kEdgeV), b.Vertex(p2, n, kEdgeU, kEdgeV), b.Vertex(p3, n, kEdgeU, kEdgeV);
        b.Quad(i, uint16_t(i + 1), uint16_t(i + 2), uint16_t(i + 3));
    };
    edge(corner(1, -1, -1), corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1));  // back
    edge(corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), corner(-1, 1, -1));      // top
    edge(corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1));  // bottom
    edge(corner(1, -1, 1), corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1));      // east
    edge(corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1));  // west
    // A prop behind holds it up.
    const size_t prop = b.VertexCount();
    b.Tube(corner(0, 0.3f, -1), Vec3{0, kPlinthTop, 0.5f}, 0.05f, 0.06f, 6, Paint::Black);
    b.SetUV(prop, kEdgeU, kEdgeV);
    return b.Finish(kCounterTurn);
}

float CounterLetteringHeight() {
    float share = 1;
    for (int wpn = 0; wpn <= 10; ++wpn) share = std::min(share, FaceLabelShare(wpn));
    // A badge lies over the face at its size, so its lettering must read at the same view.
    for (const char* badge : kBadgeNames) share = std::min(share, BadgeLabelShare(badge));
    return share * kFaceH;
}

Mesh MakeBadge() {
    const Slab s = CounterSlab();
    MeshBuilder b;
    const Vec3 c = s.centre + s.out * (kThick / 2 + kBadgeGap);
    auto at = [&](float x, float y) { return c + s.right * (x * kFaceW / 2) + s.up * (y * kFaceH / 2); };
    const uint16_t tl = b.Vertex(at(-1, 1), s.out, 0, 0), tr = b.Vertex(at(1, 1), s.out, 1, 0);
    const uint16_t br = b.Vertex(at(1, -1), s.out, 1, 1), bl = b.Vertex(at(-1, -1), s.out, 0, 1);
    b.Quad(bl, br, tr, tl);
    return b.Finish();
}

Mesh MakeBasePlate(int corners) {
    MeshBuilder b;
    const int sides = std::max(3, corners);
    // A square stands corner-on to the camera, a diamond beside the round plinth.
    const float turn = sides == 4 ? kPi / 4 : 0;
    const Vec3 up{0, 1, 0};
    const uint16_t centre = b.Vertex({0, kPlinthTop, 0}, up, 0.5f, 0.5f);
    for (int k = 0; k <= sides; ++k) {
        const float t = turn + 2 * kPi * k / sides, x = std::cos(t), z = std::sin(t);
        b.Vertex({x * kPlinthR, kPlinthTop, z * kPlinthR}, up, 0.5f + 0.5f * x, 0.5f - 0.5f * z);
    }
    for (int k = 0; k < sides; ++k) b.Tri(centre, uint16_t(centre + 2 + k), uint16_t(centre + 1 + k));
    // The rim takes the colour of the picture's outer ring.
    const uint16_t side = uint16_t(b.VertexCount());
    for (int k = 0; k <= sides; ++k) {
        const float t = turn + 2 * kPi * k / sides, x = std::cos(t), z = std::sin(t);
        const float u = 0.5f + 0.47f * x, v = 0.5f - 0.47f * z;
        b.Vertex({x * kPlinthR, kPlinthTop, z * kPlinthR}, {x, 0, z}, u, v);
        b.Vertex({x * kPlinthR * 1.04f, kGround, z * kPlinthR * 1.04f}, {x, 0, z}, u, v);
    }
    for (int k = 0; k < sides; ++k) {
        const uint16_t i = uint16_t(side + 2 * k);
        b.Quad(i, uint16_t(i + 1), uint16_t(i + 3), uint16_t(i + 2));
    }
    return b.Finish();
}

}  // namespace tf::content
