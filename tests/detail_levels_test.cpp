#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/detail_levels.h"
#include "content/mesh_builder.h"
#include "content/mesh_detail.h"
#include "platform/scene.h"

namespace tf::content {
namespace {

// A hex of dense jungle as the rules plant it at the highest quality (three trees), a tile, the
// rain and a dust cloud.
struct SmallScene {
    Scene scene;
    SmallScene() {
        Add("Hex40", "hex");
        for (int k = 0; k < 3; ++k) Add("Hex40_Tree_" + std::to_string(k), "tree");
        Add("TheRain", "rain");
        Add("Target Dust(Clone)", "fx_dust");
    }
    void Add(const std::string& name, const std::string& mesh) {
        SceneRef o = scene.Create(name);
        o->visual = std::make_unique<Visual>();
        o->visual->mesh = mesh;
    }
    // "name:version" of every object drawn at the level, in scene order.
    std::vector<std::string> DrawnAt(int level) {
        std::vector<std::string> out;
        const char* names[] = {"plain", "standard", "rich"};
        for (SceneObject* o : scene.All()) {
            Detail v;
            if (ModelShown(*o, DetailAt(level), v)) out.push_back(o->name + ":" + names[int(v)]);
        }
        return out;
    }
};

TEST(DetailLevels, EachLevelDrawsItsShareOfTheScene) {
    SmallScene s;
    using V = std::vector<std::string>;
    const V low = {"Hex40:standard", "Hex40_Tree_0:plain", "Target Dust(Clone):plain"};
    const V medium = {"Hex40:standard", "Hex40_Tree_0:standard", "Hex40_Tree_1:standard", "TheRain:standard",
                      "Target Dust(Clone):standard"};
    const V high = {"Hex40:standard", "Hex40_Tree_0:rich", "Hex40_Tree_1:rich", "Hex40_Tree_2:rich",
                    "TheRain:rich", "Target Dust(Clone):rich"};
    struct Case {
        int level;
        const V* drawn;
        int samples;
        bool smoothEdges;
    };
    const Case cases[] = {{-3, &low, 0, false}, {0, &low, 0, false},    {1, &low, 0, false}, {2, &medium, 0, true},
                          {3, &medium, 0, true}, {4, &high, 4, true}, {9, &high, 4, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.DrawnAt(c.level), *c.drawn) << "level " << c.level;
        EXPECT_EQ(DetailAt(c.level).samples, c.samples) << "level " << c.level;
        EXPECT_EQ(DetailAt(c.level).smoothEdges, c.smoothEdges) << "level " << c.level;
    }
}

TEST(DetailLevels, AnObjectWithoutAModelIsNeverDrawn) {
    Scene scene;
    SceneRef empty = scene.Create("Hex3_Tree_0");
    Detail v;
    for (int level = 0; level <= 4; ++level) EXPECT_FALSE(ModelShown(*empty, DetailAt(level), v));
}

TEST(DetailLevels, TreesAreCountedByTheNumberAtTheEndOfTheirName) {
    const std::pair<const char*, int> cases[] = {
        {"Hex40_Tree_2", 2}, {"Hex575_Tree_12", 12}, {"Tree", 0}, {"Hex5_Tree_", 0}, {"Hex5_Tree_x1", 0}, {"", 0},
    };
    for (const auto& [name, n] : cases) EXPECT_EQ(TreeNumber(name), n) << name;
}

size_t Triangles(const Mesh* m) { return m->indices.size() / 3; }

float LowestPoint(const Mesh* m) {
    float low = 1e9f;
    for (size_t i = 1; i < m->positions.size(); i += 3) low = std::min(low, m->positions[i]);
    return low;
}

TEST(DetailLevels, VersionsOfAModelGrowFromPlainToRich) {
    const Mesh* plain = FindMeshAt("tree", Detail::Plain);
    const Mesh* standard = FindMeshAt("tree", Detail::Standard);
    const Mesh* rich = FindMeshAt("tree", Detail::Rich);
    EXPECT_EQ(standard, FindMesh("tree"));
    EXPECT_LT(Triangles(plain), Triangles(standard));
    EXPECT_LT(Triangles(standard), Triangles(rich));
    for (const Mesh* m : {plain, rich}) {
        EXPECT_GT(LowestPoint(m), -0.1f);  // they stand on the ground like the painted one
        EXPECT_LT(LowestPoint(m), 0.05f);
    }

    // Every effect has fewer parts in its plain version, and never none.
    for (const char* fx : {"fx_muzzle", "fx_dust", "fx_expl_s", "fx_expl_l", "fx_smoke_us", "fx_blood"}) {
        const int full = PartCount(*FindMesh(fx)), few = PartCount(*FindMeshAt(fx, Detail::Plain));
        EXPECT_GT(few, 0) << fx;
        EXPECT_LT(few, full) << fx;
        EXPECT_EQ(FindMeshAt(fx, Detail::Rich), FindMesh(fx)) << fx;
    }
    // The medium rain has half the full rain's streaks.
    EXPECT_EQ(PartCount(*FindMeshAt("rain", Detail::Standard)) * 2, PartCount(*FindMeshAt("rain", Detail::Rich)));

    // Kinds without versions are one mesh for all.
    for (Detail d : {Detail::Plain, Detail::Rich}) EXPECT_EQ(FindMeshAt("counter", d), FindMesh("counter"));
}

TEST(DetailLevels, ThinningKeepsEveryOtherSeparatePartAndTheFirst) {
    MeshBuilder b;
    // A box's faces have corners of their own but meet at the same spots: one part each.
    b.Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Paint::Ash);
    b.Box({5, 0, 0}, {0.5f, 0.5f, 0.5f}, Paint::Ash);
    b.Box({10, 0, 0}, {0.5f, 0.5f, 0.5f}, Paint::Ash);
    const Mesh three = b.Finish();
    ASSERT_EQ(PartCount(three), 3);

    const Mesh kept = Thinned(three, 2);
    EXPECT_EQ(PartCount(kept), 2);
    EXPECT_EQ(Triangles(&kept) * 3, Triangles(&three) * 2);
    for (size_t i = 0; i < kept.positions.size(); i += 3) {
        const float x = kept.positions[i];
        EXPECT_TRUE(std::abs(x) <= 0.5f || std::abs(x - 10) <= 0.5f) << x;  // the middle box went
    }
    for (uint16_t i : kept.indices) EXPECT_LT(i, kept.positions.size() / 3);
    EXPECT_EQ(kept.normals.size(), kept.positions.size());
    EXPECT_EQ(kept.uvs.size() / 2, kept.positions.size() / 3);

    EXPECT_EQ(Thinned(three, 1).indices, three.indices);
    EXPECT_EQ(PartCount(Thinned(Mesh{}, 2)), 0);
}


// The renderer culls the trees' back faces (front faces wound clockwise): that hides nothing only
// while every edge of every triangle is met by a triangle running it the other way (closed, wound
// alike, flat parts drawn on both sides) and the winding is counter-clockwise seen from outside
// by the right-hand rule, which the scene's left-handed view shows clockwise.
struct Closure {
    int unmatched = 0, flat = 0;
    double volume = 0;  // positive when wound counter-clockwise seen from outside
};

Closure ClosureOf(const Mesh& m) {
    // Corners closer than a ten-thousandth are one corner (a tube's cap and side have their own).
    const size_t n = m.positions.size() / 3;
    std::vector<size_t> same(n);
    for (size_t i = 0; i < n; ++i) {
        same[i] = i;
        for (size_t j = 0; j < i; ++j) {
            float d = 0;
            for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(m.positions[i * 3 + k] - m.positions[j * 3 + k]));
            if (d < 1e-4f) {
                same[i] = same[j];
                break;
            }
        }
    }
    using Spot = size_t;
    const auto spot = [&same](uint16_t i) { return same[i]; };
    Closure c;
    std::map<std::pair<Spot, Spot>, int> edges;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint16_t* tri = &m.indices[t];
        const Spot s[3] = {spot(tri[0]), spot(tri[1]), spot(tri[2])};
        if (s[0] == s[1] || s[1] == s[2] || s[2] == s[0]) {
            ++c.flat;
            continue;
        }
        for (int k = 0; k < 3; ++k) ++edges[{s[k], s[(k + 1) % 3]}];
        const float* a = &m.positions[tri[0] * 3];
        const float* b = &m.positions[tri[1] * 3];
        const float* d = &m.positions[tri[2] * 3];
        c.volume += (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                     a[2] * (b[0] * d[1] - b[1] * d[0])) / 6.0;
    }
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        if (back == edges.end() || back->second != n) ++c.unmatched;
    }
    return c;
}

TEST(TreeVersions, EveryTreeIsClosedAndWoundSoCullingItsBackFacesHidesNothing) {
    for (Cut cut : {Cut::Fine, Cut::Middle, Cut::Coarse})
        for (Detail d : {Detail::Plain, Detail::Standard, Detail::Rich}) {
            const Closure c = ClosureOf(*FindMeshAt("tree", d, cut));
            const std::string which = std::to_string(int(d)) + " cut " + std::to_string(int(cut));
            EXPECT_EQ(c.unmatched, 0) << which;
            EXPECT_EQ(c.flat, 0) << which;
            EXPECT_GT(c.volume, 0) << which;
        }
    // A frond drawn on one side only leaves its edges unmatched.
    MeshBuilder b;
    b.Face({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, Paint::Palm);
    EXPECT_EQ(ClosureOf(b.Finish()).unmatched, 3);
}

// Box round a mesh: lowest and highest x, y, z.
std::array<float, 6> Bounds(const Mesh& m) {
    std::array<float, 6> b{1e9f, 1e9f, 1e9f, -1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i + 2 < m.positions.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            b[k] = std::min(b[k], m.positions[i + k]);
            b[k + 3] = std::max(b[k + 3], m.positions[i + k]);
        }
    return b;
}

TEST(TreeVersions, EachCoarserCutHasTheFineOnesShapeFromFewerTriangles) {
    for (Detail d : {Detail::Standard, Detail::Rich}) {
        const Mesh* fine = FindMeshAt("tree", d);
        const Mesh* middle = FindMeshAt("tree", d, Cut::Middle);
        const Mesh* coarse = FindMeshAt("tree", d, Cut::Coarse);
        EXPECT_LT(Triangles(coarse) * 2, Triangles(fine)) << int(d);
        EXPECT_LT(Triangles(middle) * 5, Triangles(fine) * 4) << int(d);
        EXPECT_GT(Triangles(middle), Triangles(coarse)) << int(d);
        const auto f = Bounds(*fine), m = Bounds(*middle), c = Bounds(*coarse);
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(c[k], f[k], 0.1f) << int(d) << " bound " << k;
            // Its balls' lumps fall on other corners, so a side may reach a few hundredths further.
            EXPECT_NEAR(m[k], f[k], 0.05f) << int(d) << " bound " << k;
        }
    }
    // Only trees have cuts of their own.
    for (const char* kind : {"hex", "counter", "rain", "fx_dust"})
        for (Cut cut : {Cut::Middle, Cut::Coarse})
            EXPECT_EQ(FindMeshAt(kind, Detail::Standard, cut), FindMeshAt(kind, Detail::Standard)) << kind;
}

TEST(TreeVersions, ATreeIsCutByItsHeightOnTheScreen) {
    const std::pair<float, Cut> cases[] = {
        {-5, Cut::Coarse}, {0, Cut::Coarse},   {63.9f, Cut::Coarse}, {64, Cut::Middle},
        {100, Cut::Middle}, {127.9f, Cut::Middle}, {128, Cut::Fine}, {1e9f, Cut::Fine},
    };
    for (const auto& [pixels, cut] : cases) EXPECT_EQ(CutFor(pixels), cut) << pixels;
}

TEST(MeshBuilder, ABallKeepsNoTriangleOfNoAreaAtItsPoles) {
    MeshBuilder b;
    b.Ball({0, 0, 0}, {1, 1, 1}, 4, 6, Paint::Leaf);
    const Mesh ball = b.Finish();
    // Four rows of six quads, less the six flat halves at each pole.
    EXPECT_EQ(Triangles(&ball), size_t(4 * 6 * 2 - 2 * 6));
    const Closure c = ClosureOf(ball);
    EXPECT_EQ(c.flat, 0);
    EXPECT_EQ(c.unmatched, 0);
    EXPECT_NEAR(c.volume, 4.0 / 3.0 * 3.14159, 1.5);  // about a unit ball's, wound as the trees
}

// Corners of every triangle by position, in order: what a renderer draws.
std::vector<std::array<float, 9>> Corners(const Mesh& m) {
    std::vector<std::array<float, 9>> out;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        std::array<float, 9> c{};
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a) c[k * 3 + a] = m.positions[m.indices[t + k] * 3 + a];
        out.push_back(c);
    }
    return out;
}

TEST(MeshBuilder, FinishKeepsOneVertexPerCornerAndEveryTriangleWhereItWas) {
    MeshBuilder b;
    b.Ball({0, 0, 0}, {1, 1, 1}, 4, 6, Paint::Leaf);
    const Mesh ball = b.Finish();
    // Three inner rings of six, and one at each pole: the seam and the poles' copies merged.
    EXPECT_EQ(ball.positions.size() / 3, size_t(3 * 6 + 2));
    for (uint16_t i : ball.indices) EXPECT_LT(i, ball.positions.size() / 3);
    EXPECT_EQ(ClosureOf(ball).unmatched, 0);

    // Corners alike in place but not in normal or paint stay apart; an unused vertex goes.
    struct Case {
        const char* what;
        Paint second;
        Vec3 secondNormal;
        size_t vertices;
    };
    const Case cases[] = {
        {"same everything", Paint::Leaf, {0, 1, 0}, 4},
        {"other paint", Paint::Bark, {0, 1, 0}, 6},
        {"other normal", Paint::Leaf, {1, 0, 0}, 6},
    };
    for (const Case& c : cases) {
        MeshBuilder q;
        const uint16_t a = q.Vertex({0, 0, 0}, {0, 1, 0}, Paint::Leaf), e = q.Vertex({1, 0, 0}, {0, 1, 0}, Paint::Leaf),
                       f = q.Vertex({0, 0, 1}, {0, 1, 0}, Paint::Leaf);
        q.Vertex({5, 5, 5}, {0, 1, 0}, Paint::Leaf);  // in no triangle
        const uint16_t g = q.Vertex({1, 0, 0}, c.secondNormal, c.second), h = q.Vertex({0, 0, 1}, c.secondNormal, c.second),
                       k = q.Vertex({1, 0, 1}, c.secondNormal, c.second);
        q.Tri(a, f, e);
        q.Tri(g, h, k);
        const std::vector<std::array<float, 9>> before = Corners(q.m);
        const Mesh m = q.Finish();
        EXPECT_EQ(m.positions.size() / 3, c.vertices) << c.what;
        EXPECT_EQ(Corners(m), before) << c.what;
    }
}

}  // namespace
}  // namespace tf::content
