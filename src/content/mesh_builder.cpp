/*
 * Turns simple shapes into indexed triangle meshes. Each shape method appends vertices and
 * triangles to the shared mesh m, and a caller that notes the vertex or index count beforehand can
 * then recolour, move or double just the part added since. Finish comes last: it turns the model
 * against the scene's rotation, drops flat triangles, evens out the normals, merges equal vertices
 * and moves the mesh out. The small matrix and vector functions at the top serve these steps.
 * Indices have 16 bits, so a model must stay within 65536 vertices before merging.
 */
#include "content/mesh_builder.h"

#include <array>
#include <cmath>
#include <map>

#include "content/art_noise.h"

namespace tf::content {

namespace {
constexpr float kPi = 3.14159265358979f;
}

Mat3 Mat3::operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

// For a pure rotation the transpose is also the inverse, which is how Finish undoes the scene's
// turn.
Mat3 Mat3::Transposed() const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    return r;
}

// Rodrigues' formula; an axis that is not of unit length would also stretch the result. About y,
// 90 degrees takes north (0, 0, 1) to east (1, 0, 0).
Mat3 AxisRotation(Vec3 a, float deg) {
    const float t = deg * kPi / 180, c = std::cos(t), s = std::sin(t), k = 1 - c;
    Mat3 r;
    r.m[0][0] = c + a.x * a.x * k, r.m[0][1] = a.x * a.y * k - a.z * s, r.m[0][2] = a.x * a.z * k + a.y * s;
    r.m[1][0] = a.y * a.x * k + a.z * s, r.m[1][1] = c + a.y * a.y * k, r.m[1][2] = a.y * a.z * k - a.x * s;
    r.m[2][0] = a.z * a.x * k - a.y * s, r.m[2][1] = a.z * a.y * k + a.x * s, r.m[2][2] = c + a.z * a.z * k;
    return r;
}

Mat3 EulerRotation(Vec3 deg) {
    // The rightmost matrix acts on a point first, so the product reads backwards. Swapping factors
    // gives another orientation once two angles are non-zero.
    return AxisRotation({0, 1, 0}, deg.y) * AxisRotation({1, 0, 0}, deg.x) * AxisRotation({0, 0, 1}, deg.z);
}

Vec3 TileCorner(int k) {
    // The remainder brings corner 6 back to exactly corner 0, so a loop round the tile closes.
    // Corner 1 is at 60 degrees: x is 0.5, and z is 0.866 scaled by 0.85 / 0.866, which gives
    // 0.85.
    const float t = kPi / 3 * (k % 6);
    return {std::cos(t), 0, std::sin(t) * 0.85f / 0.8660254f};
}

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalised(Vec3 v) {
    const float l = std::sqrt(Dot(v, v));
    // A vector of almost no length has no direction, so straight up stands in and a division by
    // zero is avoided.
    return l > 1e-12f ? v * (1 / l) : Vec3{0, 1, 0};
}

uint16_t MeshBuilder::Vertex(Vec3 p, Vec3 n, float u, float v) {
    m.positions.insert(m.positions.end(), {p.x, p.y, p.z});
    m.normals.insert(m.normals.end(), {n.x, n.y, n.z});
    m.uvs.insert(m.uvs.end(), {u, v});
    return uint16_t(VertexCount() - 1);
}

uint16_t MeshBuilder::Vertex(Vec3 p, Vec3 n, Paint paint) {
    float u, v;
    // Every vertex of a shape gets the same picture coordinates, so the whole shape takes one
    // colour from the palette.
    PaintUV(paint, u, v);
    return Vertex(p, n, u, v);
}

void MeshBuilder::Tri(uint16_t a, uint16_t b, uint16_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

void MeshBuilder::Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
}

void MeshBuilder::Face(std::initializer_list<Vec3> corners, Paint paint) {
    if (corners.size() < 3) return;
    const Vec3* p = corners.begin();
    Vec3 n{};
    // Summing the cross products of the fan weights each triangle by its area, so a slightly bent
    // polygon still gets one sensible normal. Reversing the corners flips the normal and the
    // winding together.
    for (size_t i = 1; i + 1 < corners.size(); ++i) n = n + Cross(p[i] - p[0], p[i + 1] - p[0]);
    n = Normalised(n);
    const uint16_t first = Vertex(p[0], n, paint);
    // The corners are not shared with neighbouring faces, which keeps edges hard: a Box has 24
    // vertices for its 8 corners.
    for (size_t i = 1; i < corners.size(); ++i) Vertex(p[i], n, paint);
    for (size_t i = 1; i + 1 < corners.size(); ++i) Tri(first, uint16_t(first + i), uint16_t(first + i + 1));
}

void MeshBuilder::Box(Vec3 c, Vec3 h, Paint paint, const Mat3& r) {
    // Signs pick a corner, and r turns only the offset, so the box spins about its own centre.
    auto at = [&](float sx, float sy, float sz) { return c + r * Vec3{sx * h.x, sy * h.y, sz * h.z}; };
    Face({at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1)}, paint);      // north
    Face({at(1, -1, -1), at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1)}, paint);  // south
    Face({at(1, -1, 1), at(1, -1, -1), at(1, 1, -1), at(1, 1, 1)}, paint);      // east
    Face({at(-1, -1, -1), at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1)}, paint);  // west
    Face({at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), at(-1, 1, -1)}, paint);      // top
    Face({at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1)}, paint);  // bottom
}

void MeshBuilder::Tube(Vec3 a, Vec3 b, float ra, float rb, int sides, Paint paint) {
    const Vec3 axis = Normalised(b - a);
    // The helper must not run along the tube, or the cross product below would vanish; a nearly
    // upright tube therefore uses x instead of up.
    const Vec3 side = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 e1 = Normalised(Cross(axis, side)), e2 = Cross(axis, e1);
    const float len = std::sqrt(Dot(b - a, b - a));
    // Leans the side normals towards the thinner end so that shading fits the taper. With ra 1, rb
    // 0 and length 1 the slope is 1, a lean of 45 degrees.
    const float slope = len > 0 ? (ra - rb) / len : 0;
    const uint16_t first = uint16_t(VertexCount());
    // One extra pair closes the loop. Even offsets from first lie on the ring at a and odd ones on
    // the ring at b, which the index sums below rely on.
    for (int k = 0; k <= sides; ++k) {
        const float t = 2 * kPi * k / sides;
        const Vec3 radial = e1 * std::cos(t) + e2 * std::sin(t);
        const Vec3 n = Normalised(radial + axis * slope);
        Vertex(a + radial * ra, n, paint);
        Vertex(b + radial * rb, n, paint);
    }
    for (int k = 0; k < sides; ++k) {
        const uint16_t i = uint16_t(first + 2 * k);
        Quad(i, uint16_t(i + 2), uint16_t(i + 3), uint16_t(i + 1));
    }
    // The two caps turn opposite ways, each wound like the sides seen from outside.
    auto cap = [&](Vec3 centre, float r, Vec3 n, bool foot) {
        if (r <= 0) return;
        // Caps have vertices of their own because their normals point along the axis, not
        // outwards; sharing the side's would round off the rim.
        const uint16_t c = Vertex(centre, n, paint);
        for (int k = 0; k <= sides; ++k) {
            const float t = 2 * kPi * k / sides;
            Vertex(centre + (e1 * std::cos(t) + e2 * std::sin(t)) * r, n, paint);
        }
        for (int k = 0; k < sides; ++k) {
            const uint16_t p = uint16_t(c + 1 + k), q = uint16_t(c + 2 + k);
            foot ? Tri(c, q, p) : Tri(c, p, q);
        }
    };
    cap(a, ra, axis * -1, true);
    cap(b, rb, axis, false);
}

void MeshBuilder::Ball(Vec3 c, Vec3 r, int rings, int segments, Paint paint, float lumpiness, uint32_t seed) {
    const uint16_t first = uint16_t(VertexCount());
    for (int i = 0; i <= rings; ++i) {
        const float phi = kPi * i / rings;
        for (int j = 0; j <= segments; ++j) {
            // The remainder gives the last column the same angle and the same dent as the first,
            // so the seam shuts without a gap.
            const float th = 2 * kPi * (j % segments) / segments;
            const Vec3 d{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            float k = 1;
            // The poles are left undented: all columns meet there, and different dents would tear
            // the point open.
            if (lumpiness > 0 && i > 0 && i < rings)
                k += lumpiness * (LatticeValue(i, j % segments, seed) * 2 - 1);
            const Vec3 p{d.x * r.x * k, d.y * r.y * k, d.z * r.z * k};
            // Dividing by the radii gives the normal of the smooth ellipsoid, so no radius may be
            // zero. Dents move the surface but do not alter its shading.
            Vertex(c + p, Normalised({d.x / r.x, d.y / r.y, d.z / r.z}), paint);
        }
    }
    const int row = segments + 1;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const uint16_t a = uint16_t(first + i * row + j);
            Quad(a, uint16_t(a + 1), uint16_t(a + 1 + row), uint16_t(a + row));
        }
}

void MeshBuilder::Ring(Vec3 c, float inner, float outer, int sides, Paint paint, float startDeg) {
    const Vec3 up{0, 1, 0};
    const uint16_t first = uint16_t(VertexCount());
    for (int k = 0; k <= sides; ++k) {
        const float t = (startDeg + 360.0f * k / sides) * kPi / 180;
        const Vec3 d{std::cos(t), 0, std::sin(t)};
        Vertex(c + d * inner, up, paint);
        Vertex(c + d * outer, up, paint);
    }
    // With inner 0 one triangle of each quad has no area; Finish removes it.
    for (int k = 0; k < sides; ++k) {
        const uint16_t i = uint16_t(first + 2 * k);
        Quad(i, uint16_t(i + 2), uint16_t(i + 3), uint16_t(i + 1));
    }
}

void MeshBuilder::SetUV(size_t first, float u, float v) {
    for (size_t i = first; i < VertexCount(); ++i) m.uvs[i * 2] = u, m.uvs[i * 2 + 1] = v;
}

void MeshBuilder::Transform(size_t first, const Mat3& r, Vec3 offset) {
    for (size_t i = first; i < VertexCount(); ++i) {
        float* p = &m.positions[i * 3];
        float* n = &m.normals[i * 3];
        // Both results are worked out before anything is written back, since p and n point into
        // the mesh. Normals turn but do not move, and stay right only while r is a pure rotation.
        const Vec3 q = r * Vec3{p[0], p[1], p[2]} + offset;
        const Vec3 nn = r * Vec3{n[0], n[1], n[2]};
        p[0] = q.x, p[1] = q.y, p[2] = q.z;
        n[0] = nn.x, n[1] = nn.y, n[2] = nn.z;
    }
}

void MeshBuilder::BothSides(size_t firstIndex) {
    // The end is fixed before the loop because Tri appends to the same list; testing the live size
    // would never finish. firstIndex counts entries in m.indices, not vertices as in SetUV and
    // Transform. The copies share the front's vertices and so its normals.
    const size_t end = m.indices.size() / 3 * 3;
    for (size_t i = firstIndex; i + 2 < end; i += 3) Tri(m.indices[i], m.indices[i + 2], m.indices[i + 1]);
}

// A triangle of no area covers no pixel, yet costs the vertex work and set-up of any other: a
// ball's rows at its poles are made of them.
void MeshBuilder::DropFlatTriangles() {
    const size_t n = VertexCount();
    const auto at = [this](uint16_t i) { return Vec3{m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2]}; };
    size_t kept = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint16_t* tri = &m.indices[t];
        if (tri[0] >= n || tri[1] >= n || tri[2] >= n) continue;
        const Vec3 c = Cross(at(tri[1]) - at(tri[0]), at(tri[2]) - at(tri[0]));
        // The cross product's length is twice the area; comparing squares saves a root.
        if (Dot(c, c) < kFlatArea * kFlatArea) continue;
        // Packing in place works because kept never passes t, so no unread triangle is
        // overwritten.
        for (int k = 0; k < 3; ++k) m.indices[kept++] = tri[k];
    }
    m.indices.resize(kept);
}

// A ball's poles and seams repeat one corner many times over; a renderer transforms each copy.
// Vertices merge when they differ by less than kSameSpot in every attribute (the sines at a
// pole's far end are only nearly zero), far below a pixel; unused vertices go too.
void MeshBuilder::MergeEqualVertices() {
    using Key = std::array<long, 8>;
    const size_t n = VertexCount();
    std::map<Key, uint16_t> first;
    std::vector<uint16_t> renumber(n);
    std::vector<bool> used(n, false);
    for (uint16_t i : m.indices)
        if (i < n) used[i] = true;
    Mesh out;
    for (size_t i = 0; i < n; ++i) {
        if (!used[i]) continue;
        const float f[8] = {m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2], m.normals[i * 3],
                            m.normals[i * 3 + 1], m.normals[i * 3 + 2], m.uvs[i * 2], m.uvs[i * 2 + 1]};
        Key k;
        // Each attribute is rounded to a step of kSameSpot and the steps are compared: 0.500001
        // and 0.500004 both become 50000. The first vertex with a key keeps its exact values.
        for (int c = 0; c < 8; ++c) k[c] = std::lround(f[c] / kSameSpot);
        // The number offered is the one this vertex gets if it is new; otherwise the earlier
        // vertex's number comes back.
        const auto [it, fresh] = first.try_emplace(k, uint16_t(out.positions.size() / 3));
        renumber[i] = it->second;
        if (!fresh) continue;
        out.positions.insert(out.positions.end(), f, f + 3);
        out.normals.insert(out.normals.end(), f + 3, f + 6);
        out.uvs.insert(out.uvs.end(), f + 6, f + 8);
    }
    for (uint16_t i : m.indices)
        if (i < n) out.indices.push_back(renumber[i]);
    m = std::move(out);
}

Mesh MeshBuilder::Finish(Vec3 sceneEulerDeg) {
    // The transpose cancels the turn the scene will apply. For kLaidFlat, a normal pointing up in
    // the world is stored as (0, 0, 1), and the scene turns it back to (0, 1, 0).
    Transform(0, EulerRotation(sceneEulerDeg).Transposed(), {});
    DropFlatTriangles();
    for (size_t i = 0; i < VertexCount(); ++i) {
        float* n = &m.normals[i * 3];
        const Vec3 u = Normalised({n[0], n[1], n[2]});
        n[0] = u.x, n[1] = u.y, n[2] = u.z;
    }
    // Runs after the normals are evened out, since they are part of the key, and after flat
    // triangles are gone, so that vertices only they used are left out.
    MergeEqualVertices();
    // The mesh is moved out, so a builder serves for one model.
    return std::move(m);
}

}  // namespace tf::content
