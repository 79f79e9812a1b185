#include <cmath>

#include "content/mesh_builder.h"
#include "content/mesh_library.h"

// Rings drawn on a hex to pick it out: where a unit may move, the selected unit, the hex it acts
// on, the hex under fire, where an enemy was seen to act, and the mission's objective and exits.
// They float a little above the tile so they never flicker into it.

namespace tf::content {

namespace {

constexpr float kLift = 0.05f;

// A flat hexagonal band between `inner` and `outer` times the tile's size.
void HexBand(MeshBuilder& b, float inner, float outer, float y, Paint paint) {
    const Vec3 up{0, 1, 0}, lift{0, y, 0};
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k), q = TileCorner(k + 1);
        const uint16_t a = b.Vertex(p * inner + lift, up, paint), c = b.Vertex(p * outer + lift, up, paint);
        const uint16_t d = b.Vertex(q * outer + lift, up, paint), e = b.Vertex(q * inner + lift, up, paint);
        b.Quad(a, c, d, e);
    }
}

// A low wall standing on the inner edge of a band, so the ring reads as a raised rim.
void HexRim(MeshBuilder& b, float at, float y, float height, Paint paint) {
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k) * at + Vec3{0, y, 0}, q = TileCorner(k + 1) * at + Vec3{0, y, 0};
        b.Face({p, q, q + Vec3{0, height, 0}, p + Vec3{0, height, 0}}, paint);
    }
}

// Short bars from the ring towards the centre at the six corners (or three of them).
void CornerTicks(MeshBuilder& b, float from, float to, float y, Paint paint, int step) {
    for (int k = 0; k < 6; k += step) {
        const Vec3 c = TileCorner(k), side = Normalised(Cross({0, 1, 0}, c)) * 0.05f;
        const Vec3 lift{0, y, 0};
        b.Face({c * to - side + lift, c * from - side + lift, c * from + side + lift, c * to + side + lift}, paint);
    }
}

// Half the sides of a band, for a ring that reads as dashed.
void DashedBand(MeshBuilder& b, float inner, float outer, float y, Paint paint) {
    const Vec3 up{0, 1, 0}, lift{0, y, 0};
    for (int k = 0; k < 6; ++k) {
        const Vec3 p = TileCorner(k), q = TileCorner(k + 1);
        const Vec3 from = p + (q - p) * 0.2f, to = p + (q - p) * 0.8f;
        const uint16_t a = b.Vertex(from * inner + lift, up, paint), c = b.Vertex(from * outer + lift, up, paint);
        const uint16_t d = b.Vertex(to * outer + lift, up, paint), e = b.Vertex(to * inner + lift, up, paint);
        b.Quad(a, c, d, e);
    }
}

}  // namespace

// A dark border on both sides of the cyan keeps the ring clear on pale trail and grass as on dark jungle.
Mesh MakeMoveMarker() {
    MeshBuilder b;
    HexBand(b, 0.69f, 0.87f, kLift, Paint::Black);
    HexBand(b, 0.73f, 0.83f, kLift + 0.01f, Paint::Cyan);
    return b.Finish(kLaidFlat);
}

Mesh MakeHotMarker() {
    MeshBuilder b;
    HexBand(b, 0.84f, 0.97f, kLift + 0.01f, Paint::Yellow);
    HexRim(b, 0.84f, kLift, 0.09f, Paint::Amber);
    return b.Finish();
}

Mesh MakeActionMarker() {
    MeshBuilder b;
    HexBand(b, 0.86f, 0.96f, kLift + 0.02f, Paint::Signal);
    CornerTicks(b, 0.86f, 0.66f, kLift + 0.02f, Paint::Signal, 1);
    return b.Finish();
}

Mesh MakeTargetMarker() {
    MeshBuilder b;
    HexBand(b, 0.82f, 0.96f, kLift + 0.03f, Paint::Red);
    HexRim(b, 0.82f, kLift, 0.12f, Paint::RedDark);
    CornerTicks(b, 0.82f, 0.5f, kLift + 0.03f, Paint::Red, 2);
    return b.Finish();
}

// Where a sighted enemy was: a dashed ring; where it went: a full ring on a dark border; where it
// fired or acted: the ring with ticks pointing in.
Mesh MakeSeenMarker(int kind) {
    MeshBuilder b;
    if (kind == 0) {
        DashedBand(b, 0.62f, 0.78f, kLift + 0.04f, Paint::Orange);
        return b.Finish();
    }
    HexBand(b, 0.60f, 0.82f, kLift + 0.03f, Paint::Black);
    HexBand(b, 0.64f, 0.78f, kLift + 0.04f, Paint::Orange);
    if (kind == 2) CornerTicks(b, 0.64f, 0.36f, kLift + 0.04f, Paint::Orange, 1);
    return b.Finish();
}

// The objective: a broad white ring on a dark border with a crown of ticks, wide enough to show
// round the helicopter or the camp standing on the hex.
Mesh MakeObjectiveMarker() {
    MeshBuilder b;
    HexBand(b, 0.52f, 0.84f, kLift + 0.025f, Paint::Black);
    HexBand(b, 0.56f, 0.80f, kLift + 0.035f, Paint::White);
    CornerTicks(b, 0.56f, 0.34f, kLift + 0.035f, Paint::White, 1);
    return b.Finish();
}

// A trail exit: a broad dashed ring, green for the platoon's way out and red for the enemy's.
Mesh MakeExitMarker(bool ours) {
    MeshBuilder b;
    const Paint paint = ours ? Paint::LeafLight : Paint::Red;
    HexBand(b, 0.52f, 0.84f, kLift + 0.025f, Paint::Black);
    DashedBand(b, 0.56f, 0.80f, kLift + 0.035f, paint);
    CornerTicks(b, 0.56f, 0.30f, kLift + 0.035f, paint, 2);
    return b.Finish();
}

}  // namespace tf::content
