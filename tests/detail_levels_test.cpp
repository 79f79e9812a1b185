#include <gtest/gtest.h>

#include <algorithm>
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
    };
    const Case cases[] = {{-3, &low, 0}, {0, &low, 0}, {1, &low, 0}, {2, &medium, 2},
                          {3, &medium, 2}, {4, &high, 4}, {9, &high, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.DrawnAt(c.level), *c.drawn) << "level " << c.level;
        EXPECT_EQ(DetailAt(c.level).samples, c.samples) << "level " << c.level;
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

}  // namespace
}  // namespace tf::content
