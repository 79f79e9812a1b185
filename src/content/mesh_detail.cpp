/*
 * Makes the plainer and richer versions of models, and thins out meshes made of many loose pieces.
 * Thinning first sorts vertices into connected parts with a union-find, then copies the triangles
 * of every n-th part into a new mesh. The trees are put together with MeshBuilder; the rich one
 * adds its undergrowth to the clump from MakeTree by appending one finished mesh to another.
 */
#include "content/mesh_detail.h"

#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "content/mesh_builder.h"
#include "content/mesh_library.h"

namespace tf::content {

namespace {

constexpr float kPi = 3.14159265358979f;

// Parts by shared corners: two faces belong together when they share a vertex or a vertex's
// position (a tube's cap and its side have corners of their own at the same spot).
std::vector<int> PartOfEachVertex(const Mesh& m, int& parts) {
    // Each vertex starts as its own root. Vertices at one spot are joined first, then the corners
    // of each triangle, and what shares a root at the end is one part.
    const size_t n = m.positions.size() / 3;
    std::vector<size_t> up(n);
    std::iota(up.begin(), up.end(), size_t(0));
    // Each step also points a vertex at its grandparent, which keeps the chains short for later
    // look-ups.
    const auto root = [&up](size_t v) {
        while (up[v] != v) v = up[v] = up[up[v]];
        return v;
    };
    const auto join = [&](size_t a, size_t b) { up[root(a)] = root(b); };
    std::map<std::tuple<long, long, long>, size_t> spot;
    for (size_t v = 0; v < n; ++v) {
        const float* p = &m.positions[v * 3];
        // Positions are compared on a grid of 0.0001 model units, so tiny rounding differences do
        // not split a part.
        const auto key = std::make_tuple(std::lround(p[0] * 1e4f), std::lround(p[1] * 1e4f), std::lround(p[2] * 1e4f));
        auto [it, fresh] = spot.emplace(key, v);
        if (!fresh) join(v, it->second);
    }
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const size_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        join(a, b);
        join(b, c);
    }
    // Numbered in the order the mesh first uses them.
    std::vector<int> numberOfRoot(n, -1), part(n, -1);
    // Numbering follows the index list, so part 0 holds the first triangle, the one Thinned is
    // sure to keep. A vertex that no index refers to stays at -1.
    parts = 0;
    for (size_t i = 0; i < m.indices.size(); ++i) {
        const size_t v = m.indices[i];
        if (v >= n) continue;
        int& k = numberOfRoot[root(v)];
        if (k < 0) k = parts++;
        part[v] = k;
    }
    return part;
}

Mesh Joined(Mesh a, const Mesh& b) {
    // The indices of b count from its own first vertex, so they shift by the vertices a already
    // has. Both together must fit 16-bit indices.
    const uint16_t base = uint16_t(a.positions.size() / 3);
    a.positions.insert(a.positions.end(), b.positions.begin(), b.positions.end());
    a.normals.insert(a.normals.end(), b.normals.begin(), b.normals.end());
    a.uvs.insert(a.uvs.end(), b.uvs.begin(), b.uvs.end());
    for (uint16_t i : b.indices) a.indices.push_back(uint16_t(base + i));
    return a;
}

}  // namespace

int PartCount(const Mesh& m) {
    int parts = 0;
    PartOfEachVertex(m, parts);
    return parts;
}

Mesh Thinned(const Mesh& m, int keepEvery) {
    // At 1 or less nothing is dropped, and zero never reaches the remainder below.
    if (keepEvery <= 1) return m;
    int parts = 0;
    const std::vector<int> part = PartOfEachVertex(m, parts);
    const size_t n = part.size();
    Mesh out;
    std::vector<int> renumber(n, -1);
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint16_t* tri = &m.indices[i];
        // One corner's part speaks for the triangle, since its corners were joined. With keepEvery
        // 3 and seven parts, parts 0, 3 and 6 remain. The range tests come first because part is
        // indexed by tri[0].
        if (tri[0] >= n || tri[1] >= n || tri[2] >= n || part[tri[0]] % keepEvery != 0) continue;
        for (int k = 0; k < 3; ++k) {
            const size_t v = tri[k];
            // A vertex is copied the first time a kept triangle uses it, so those of dropped parts
            // never reach the result. Missing normals or picture coordinates are filled with 0 to
            // keep the arrays in step.
            if (renumber[v] < 0) {
                renumber[v] = int(out.positions.size() / 3);
                out.positions.insert(out.positions.end(), &m.positions[v * 3], &m.positions[v * 3] + 3);
                for (int a = 0; a < 3; ++a) out.normals.push_back(v * 3 + a < m.normals.size() ? m.normals[v * 3 + a] : 0);
                for (int a = 0; a < 2; ++a) out.uvs.push_back(v * 2 + a < m.uvs.size() ? m.uvs[v * 2 + a] : 0);
            }
            out.indices.push_back(uint16_t(renumber[v]));
        }
    }
    return out;
}

Mesh MakePlainTree() {
    MeshBuilder b;
    // The trunk ends at height 1.0, just above the lower ball's bottom at 1.3 - 0.34 = 0.96, so
    // the two overlap.
    b.Tube({0, 0, 0}, {0.03f, 1.0f, 0.02f}, 0.08f, 0.05f, 5, Paint::Bark);
    b.Ball({0.02f, 1.3f, 0.0f}, {0.5f, 0.34f, 0.48f}, 3, 7, Paint::Leaf, 0.15f, 21);
    b.Ball({0.0f, 1.56f, 0.0f}, {0.28f, 0.18f, 0.28f}, 3, 6, Paint::LeafLight, 0.12f, 22);
    return b.Finish();
}

Mesh MakeRichTree(const TreeGrain& g) {
    MeshBuilder b;
    // A sapling coming up beside the clump.
    const Vec3 foot{-0.45f, 0, -0.3f}, crown{-0.48f, 0.62f, -0.33f};
    b.Tube(foot, crown, 0.03f, 0.018f, g.saplingSides, Paint::Bark);
    b.Ball(crown + Vec3{0, 0.08f, 0}, {0.2f, 0.15f, 0.2f}, g.ballRings, g.ballSegments, Paint::LeafDark, 0.2f, 31);
    // Ferns arching out from the feet of the trees.
    const Vec3 ferns{0.05f, 0.02f, 0.05f};
    // Marks where the fronds begin in the index list, for BothSides.
    const size_t fronds = b.m.indices.size();
    for (int k = 0; k < 8; ++k) {
        const float t = 2 * kPi * k / 8 + 0.2f;
        const Vec3 dir{std::cos(t), 0, std::sin(t)}, side{-std::sin(t), 0, std::cos(t)};
        const Vec3 root = ferns + dir * 0.12f, mid = ferns + dir * 0.36f + Vec3{0, 0.2f, 0};
        const Vec3 tip = ferns + dir * 0.58f + Vec3{0, 0.06f, 0};
        // The frond rises from root to mid and droops to the tip, so it is not quite flat; Face
        // gives it one averaged normal.
        b.Face({root - side * 0.02f, mid - side * 0.07f, tip, mid + side * 0.07f, root + side * 0.02f},
               k % 2 ? Paint::Grass : Paint::LeafLight);
    }
    // Called before the vines are added, because it doubles everything from the mark to the end.
    // Fronds are single sheets, while the tubes are closed and need no back.
    b.BothSides(fronds);
    // Vines hanging from the canopy's rim.
    for (int k = 0; k < 4; ++k) {
        const float t = 2 * kPi * k / 4 + 0.7f;
        const Vec3 top{0.4f * std::cos(t), 1.22f, 0.38f * std::sin(t)};
        // Odd vines hang 0.1 lower: from 1.22 they end at 0.67 or 0.57.
        b.Tube(top, top + Vec3{0.03f, -0.55f - 0.1f * (k % 2), 0.02f}, 0.014f, 0.008f, g.vineSides, Paint::LeafDark);
    }
    // Finish tidies only the added plants; Joined then appends them without merging any vertices
    // between the two meshes.
    return Joined(MakeTree(g), b.Finish());
}

}  // namespace tf::content
