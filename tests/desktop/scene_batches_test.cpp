#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/palette.h"
#include "platform/gl/scene_batches.h"
#include "platform/gl/texture_atlas.h"
#include "platform/scene.h"

namespace tf::gl {
namespace {

// One triangle lying flat on the ground, its face up, corners at the picture's corners.
content::Mesh FlatTriangle() {
    content::Mesh m;
    m.positions = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    m.normals = {0, 1, 0, 0, 1, 0, 0, 1, 0};
    m.uvs = {0, 0, 1, 0, 2, -1};  // the last corner outside the picture: clamped, as the GPU would
    m.indices = {0, 1, 2};
    return m;
}

const AtlasSlot kSlot{7, 0.5f, 0.25f, 0.75f, 0.5f};

// Objects of a tiny map: a few models in two regions, their items made as the renderer makes them.
struct Ground {
    content::Mesh tri = FlatTriangle();
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<BatchItem> items;

    BatchItem& Place(Vec3 at, bool foliage = false) {
        objects.push_back(std::make_unique<SceneObject>("m" + std::to_string(objects.size())));
        BatchItem it;
        it.obj = objects.back().get();
        it.mesh = &tri;
        it.slot = &kSlot;
        it.position = at;
        it.centre = at;
        it.radius = 1.5f;
        it.foliage = foliage;
        items.push_back(it);
        return items.back();
    }
    void Frame(BatchPlanner& p) {
        p.Begin();
        for (const BatchItem& it : items) p.Add(it);
        p.End();
    }
};

TEST(SceneBatches, BakingPlacesTheModelInTheWorldOnItsAtlasSlotWithTheSunsLight) {
    const content::Mesh tri = FlatTriangle();
    BatchItem it;
    it.mesh = &tri;
    it.slot = &kSlot;
    it.position = {10, 2, -4};
    it.scale = {2, 1, 2};
    it.tint = {1, 0.5f, 0, 0.8f};
    std::vector<Chunk> chunks;
    Bake(it, chunks);
    ASSERT_EQ(chunks.size(), 1u);
    const Chunk& c = chunks[0];
    ASSERT_EQ(c.verts.size(), 3u);
    EXPECT_EQ(c.indices, (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(c.verts[1].x, 12);
    EXPECT_FLOAT_EQ(c.verts[1].y, 2);
    EXPECT_FLOAT_EQ(c.verts[2].z, -2);
    // (0, 0) and (1, 0) land on the slot's corners; (2, -1) is clamped to (1, 0).
    EXPECT_FLOAT_EQ(c.verts[0].u, 0.5f);
    EXPECT_FLOAT_EQ(c.verts[0].v, 0.25f);
    EXPECT_FLOAT_EQ(c.verts[2].u, 0.75f);
    EXPECT_FLOAT_EQ(c.verts[2].v, 0.25f);
    // Face up: light 0.55 + 0.5 * 0.86 = 0.98, halved into the byte with the tint; alpha kept.
    const float light = 0.55f + 0.5f * kSun.y;
    EXPECT_NEAR(c.verts[0].r, light / 2 * 255, 1);
    EXPECT_NEAR(c.verts[0].g, 0.5f * light / 2 * 255, 1);
    EXPECT_EQ(c.verts[0].b, 0);
    EXPECT_NEAR(c.verts[0].a, 0.8f * 255, 1);
}

// Still foliage on the palette carries its swatches' colours in its vertices, in a layer of its
// own; once it moves it is drawn reading the picture again, its vertices without them.
TEST(SceneBatches, FlatFoliageCarriesItsPaletteColoursOnlyWhileStill) {
    Ground g;
    float u = 0, v = 0;
    content::PaintUV(content::Paint::Leaf, u, v);
    g.tri.uvs = {u, v, u, v, u, v};
    BatchItem& tree = g.Place({1, 0, 1}, true);
    tree.flat = true;
    tree.tint = {1, 0.5f, 1, 1};
    BatchPlanner p;
    g.Frame(p);
    ASSERT_EQ(p.Static().size(), 1u);
    EXPECT_EQ(std::get<0>(p.Static().begin()->first), BatchPlanner::kFlatFoliage);
    const content::Rgb leaf = content::PaintColour(content::Paint::Leaf);
    const float light = (0.55f + 0.5f * kSun.y) / 2;
    const BatchVertex& still = p.Static().begin()->second.chunks[0].verts[0];
    EXPECT_NEAR(still.r, light * leaf.r, 1);
    EXPECT_NEAR(still.g, 0.5f * light * leaf.g, 1);
    EXPECT_NEAR(still.b, light * leaf.b, 1);

    g.items[0].position.x += 0.1f;
    g.Frame(p);
    ASSERT_EQ(p.Moving().size(), 1u);
    const BatchVertex& moving = p.Moving()[0].chunks[0].verts[0];
    EXPECT_NEAR(moving.r, light * 255, 1);
    EXPECT_NEAR(moving.g, 0.5f * light * 255, 1);
}

TEST(SceneBatches, AChunkNeverHoldsMoreVerticesThanSixteenBitIndicesReach) {
    content::Mesh big;
    const int n = 40000;
    for (int i = 0; i < n; ++i) big.positions.insert(big.positions.end(), {float(i), 0, 0});
    for (int i = 0; i + 2 < n; i += 3) big.indices.insert(big.indices.end(), {uint16_t(i), uint16_t(i + 1), uint16_t(i + 2)});
    big.indices.push_back(uint16_t(n + 5));  // a stray index past the vertices is dropped with its triangle
    BatchItem it;
    it.mesh = &big;
    it.slot = &kSlot;
    std::vector<Chunk> chunks;
    Bake(it, chunks);
    Bake(it, chunks);
    ASSERT_EQ(chunks.size(), 2u);
    for (const Chunk& c : chunks) {
        EXPECT_EQ(c.verts.size(), size_t(n));
        EXPECT_EQ(c.indices.size(), size_t(n / 3 * 3));
        for (uint16_t i : c.indices) ASSERT_LT(i, c.verts.size());
    }
}

// Small models share chunks up to the budget; a large model that does not fit in what is left
// starts a chunk of its own, and the next small one after it one more.
TEST(SceneBatches, SmallModelsFillChunksToTheBudgetAndALargeOneTakesAChunkAlone) {
    auto strip = [](int n) {
        content::Mesh m;
        for (int i = 0; i < n; ++i) m.positions.insert(m.positions.end(), {float(i), 0, 0});
        for (int i = 0; i + 2 < n; i += 3) m.indices.insert(m.indices.end(), {uint16_t(i), uint16_t(i + 1), uint16_t(i + 2)});
        return m;
    };
    const int smalls = int(kChunkVertices) / 300 * 2 + 20;  // two full chunks and a part
    const content::Mesh small = strip(300), large = strip(int(kChunkVertices) - 100);
    BatchItem s, l;
    s.mesh = &small;
    l.mesh = &large;
    s.slot = l.slot = &kSlot;
    std::vector<Chunk> chunks;
    for (int i = 0; i < smalls; ++i) Bake(s, chunks);
    Bake(l, chunks);
    Bake(s, chunks);
    ASSERT_EQ(chunks.size(), 5u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(chunks[k].verts.size(), kChunkVertices) << k;
        EXPECT_GT(chunks[k].verts.size() + 300, kChunkVertices) << "full before the next begins: " << k;
    }
    EXPECT_EQ(chunks[0].verts.size() + chunks[1].verts.size() + chunks[2].verts.size(), size_t(smalls) * 300);
    EXPECT_EQ(chunks[3].verts.size(), large.positions.size() / 3) << "the large one alone";
    EXPECT_EQ(chunks[4].verts.size(), 300u) << "the next small one after it starts afresh";
}

// A chunk the view's edge crosses draws only its models in view: each model's own triangles, in the
// chunk's order, with its ball where the model stands.
TEST(SceneBatches, AChunkKeepsTheTrianglesOfTheModelsInViewInItsOrder) {
    Ground g;
    for (int i = 0; i < 5; ++i) g.Place({float(i) * 10, 0, 0}).radius = 1.5f + float(i);
    std::vector<Chunk> chunks;
    for (const BatchItem& it : g.items) Bake(it, chunks);
    ASSERT_EQ(chunks.size(), 1u);
    const Chunk& c = chunks[0];
    ASSERT_EQ(c.pieces.size(), 5u);
    EXPECT_FALSE(c.cutsApart);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(c.pieces[i].centre.x, float(i) * 10) << i;
        EXPECT_FLOAT_EQ(c.pieces[i].radius, 1.5f + float(i)) << i;
    }
    struct Case {
        std::vector<int> shown;
        std::vector<uint16_t> indices;
    } cases[] = {
        {{0, 1, 2, 3, 4}, c.indices},
        {{}, {}},
        {{1, 2}, {3, 4, 5, 6, 7, 8}},
        {{0, 3, 4}, {0, 1, 2, 9, 10, 11, 12, 13, 14}},
        {{4}, {12, 13, 14}},
    };
    std::vector<uint16_t> out{99};
    for (const Case& k : cases) {
        const size_t kept = KeptIndices(c, [&](const Piece& p) {
            const bool shown = std::find(k.shown.begin(), k.shown.end(), int(p.centre.x / 10)) != k.shown.end();
            return shown ? 0 : -1;
        }, out);
        EXPECT_EQ(kept, k.shown.size());
        EXPECT_EQ(out, k.indices) << k.shown.size();
    }
}

// A still tree holds all its cuts, each once, and draws the one chosen for it; a cut chosen anew
// neither remakes its batch nor makes the tree a moving one.
TEST(SceneBatches, AStillTreeHoldsEveryCutAndAChangeOfCutRemakesNothing) {
    content::Mesh two = FlatTriangle();
    two.positions.insert(two.positions.end(), {0, 1, 0, 1, 1, 0, 0, 1, 1});
    two.normals.insert(two.normals.end(), {0, 1, 0, 0, 1, 0, 0, 1, 0});
    two.uvs.insert(two.uvs.end(), {0, 0, 1, 0, 0, 1});
    two.indices.insert(two.indices.end(), {3, 4, 5});
    Ground g;
    BatchItem& tree = g.Place({4, 0, 4}, true);
    tree.cuts = {&two, &g.tri, &g.tri};  // fine, middle and coarse: the last two alike
    tree.height = 2;
    BatchPlanner p;
    g.Frame(p);
    const int remakes = p.Remakes();
    g.items[0].mesh = &two;  // its cut this frame: the fine one
    for (int f = 0; f < 3; ++f) g.Frame(p);
    EXPECT_EQ(p.Remakes(), remakes);
    EXPECT_TRUE(p.Moving().empty());
    ASSERT_EQ(p.Static().size(), 1u);
    const Chunk& c = p.Static().begin()->second.chunks.at(0);
    EXPECT_TRUE(c.cutsApart);
    ASSERT_EQ(c.pieces.size(), 1u);
    const Piece& piece = c.pieces[0];
    EXPECT_EQ(piece.runs, 3);
    EXPECT_FLOAT_EQ(piece.height, 2);
    EXPECT_FLOAT_EQ(piece.foot.x, 4);
    EXPECT_EQ(c.verts.size(), 9u) << "six corners of the fine cut and three shared by the others";
    EXPECT_EQ(piece.run[0].count, 6u);
    EXPECT_EQ(piece.run[1].count, 3u);
    EXPECT_EQ(piece.run[2].first, piece.run[1].first);
    std::vector<uint16_t> out;
    const std::vector<uint16_t> fine(c.indices.begin(), c.indices.begin() + 6), coarse{6, 7, 8};
    for (int k = 0; k < 3; ++k) {
        KeptIndices(c, [k](const Piece&) { return k; }, out);
        EXPECT_EQ(out, k == 0 ? fine : coarse) << k;
    }
    // Moving, the tree is drawn in its one cut of the frame.
    g.items[0].position.x += 1;
    g.Frame(p);
    ASSERT_EQ(p.Moving().size(), 1u);
    EXPECT_EQ(p.Moving()[0].chunks.at(0).indices.size(), 6u);
}

// A model standing on its origin, two tall and two wide: its ball sits at its middle, half as wide
// as the reach from its foot, and holds every corner.
TEST(SceneBatches, AModelsBallSitsRoundItsBoxNotItsFoot) {
    content::Mesh m;
    m.positions = {-1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 1, 0.5f};
    const MeshBounds b = BoundsOf(m);
    EXPECT_FLOAT_EQ(b.reach, 2);
    EXPECT_FLOAT_EQ(b.centre.x, 0);
    EXPECT_FLOAT_EQ(b.centre.y, 1);
    EXPECT_FLOAT_EQ(b.centre.z, 0.25f);
    EXPECT_FLOAT_EQ(b.radius, std::sqrt(1 + 1 + 0.0625f));
    const MeshBounds none = BoundsOf(content::Mesh{});
    EXPECT_EQ(none.radius, 0);
    EXPECT_EQ(none.reach, 0);
}

// Each still model goes to the layer that says how it is drawn: closed ground (its back faces
// culled) apart from the open ground, the foliage, and the counters over all.
TEST(SceneBatches, StillModelsAreLayeredByHowTheyAreDrawn) {
    Ground g;
    g.Place({1, 0, 1}).closed = true;
    g.Place({2, 0, 2});
    g.Place({3, 0, 3}, true);
    g.Place({4, 0, 4}).above = true;
    BatchPlanner p;
    g.Frame(p);
    std::vector<int> layers;
    for (const auto& [key, b] : p.Static()) layers.push_back(std::get<0>(key));
    const std::vector<int> want{BatchPlanner::kClosedGround, BatchPlanner::kGround, BatchPlanner::kFoliage,
                                BatchPlanner::kAbove};
    EXPECT_EQ(layers, want);
}

TEST(SceneBatches, AStillSceneIsBakedOnceAndAMovedModelRemakesOnlyItsRegion) {
    Ground g;
    g.Place({1, 0, 1});
    g.Place({2, 0, 3});
    g.Place({2, 0, 3}, true);
    g.Place({40, 0, 1});
    BatchPlanner p;
    g.Frame(p);
    // Two regions, the first with ground and foliage: three batches.
    ASSERT_EQ(p.Static().size(), 3u);
    EXPECT_EQ(p.Remakes(), 3);
    for (int f = 0; f < 50; ++f) g.Frame(p);
    EXPECT_EQ(p.Remakes(), 3) << "nothing changed, nothing remade";
    EXPECT_TRUE(p.Moving().empty());

    // The far model starts to move: it leaves its batch (one remake) and is baked every frame.
    for (int f = 0; f < 5; ++f) {
        g.items[3].position.x += 0.1f;
        g.Frame(p);
        ASSERT_EQ(p.Moving().size(), 1u);
        EXPECT_EQ(p.Moving()[0].chunks[0].verts.size(), 3u);
    }
    EXPECT_EQ(p.Remakes(), 3) << "its region held only it: the batch went, nothing was remade";
    EXPECT_EQ(p.Static().size(), 2u);
    // Once still for long enough it joins a static batch again, baked once more.
    for (int f = 0; f < BatchPlanner::kSettleFrames; ++f) g.Frame(p);
    EXPECT_TRUE(p.Moving().empty());
    EXPECT_EQ(p.Static().size(), 3u);
    EXPECT_EQ(p.Remakes(), 4);

    // A tint change (a tree thinned over a unit) is a change too: its batch is remade without it.
    g.items[0].tint.g = 0.5f;
    g.Frame(p);
    EXPECT_EQ(p.Remakes(), 5);
    ASSERT_EQ(p.Moving().size(), 1u);
    EXPECT_EQ(p.Moving()[0].chunks[0].verts[0].x, 1);
}

TEST(SceneBatches, AModelGoneFromTheSceneLeavesItsBatch) {
    Ground g;
    g.Place({1, 0, 1});
    g.Place({2, 0, 2});
    BatchPlanner p;
    g.Frame(p);
    ASSERT_EQ(p.Static().size(), 1u);
    const int version = p.Static().begin()->second.version;
    g.items.pop_back();
    g.Frame(p);
    ASSERT_EQ(p.Static().size(), 1u);
    EXPECT_GT(p.Static().begin()->second.version, version);
    EXPECT_EQ(p.Static().begin()->second.chunks[0].verts.size(), 3u);
    g.items.clear();
    g.Frame(p);
    EXPECT_TRUE(p.Static().empty());
}

TEST(SceneBatches, BlendedModelsKeepTheirOrderAndSplitOnlyWhereTheTextureChanges) {
    Ground g;
    const AtlasSlot other{9, 0, 0, 1, 1};
    g.Place({0, 0, 0});
    g.Place({1, 0, 0});
    g.Place({2, 0, 0}).slot = &other;
    g.Place({3, 0, 0});
    std::vector<Batch> out;
    BakeInOrder(g.items, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].texture, 7u);
    EXPECT_EQ(out[0].chunks[0].verts.size(), 6u);
    EXPECT_EQ(out[1].texture, 9u);
    EXPECT_EQ(out[2].texture, 7u);
    EXPECT_FLOAT_EQ(out[2].chunks[0].verts[0].x, 3);
}

TEST(TextureAtlas, PicturesArePackedApartWithinTheirPagesAndSpillToAnother) {
    std::vector<content::TextureImage> imgs(7);
    const int sizes[][2] = {{60, 60}, {30, 20}, {100, 10}, {60, 60}, {10, 60}, {200, 4}, {40, 40}};
    std::vector<std::pair<std::string, const content::TextureImage*>> pics;
    for (size_t i = 0; i < imgs.size(); ++i) {
        imgs[i].w = sizes[i][0];
        imgs[i].h = sizes[i][1];
        pics.push_back({"p" + std::to_string(i), &imgs[i]});
    }
    const int side = 128, pad = 2;
    const AtlasPlan plan = PlanAtlas(pics, side, pad);
    // The 200 wide one cannot fit; the rest do, on more than one page.
    ASSERT_EQ(plan.places.size(), 6u);
    EXPECT_GE(plan.pages, 2);
    for (size_t a = 0; a < plan.places.size(); ++a) {
        const AtlasPlan::Place& p = plan.places[a];
        EXPECT_NE(p.name, "p5");
        EXPECT_GE(p.x - pad, 0);
        EXPECT_GE(p.y - pad, 0);
        EXPECT_LE(p.x + p.w + pad, side);
        EXPECT_LE(p.y + p.h + pad, side);
        for (size_t b = a + 1; b < plan.places.size(); ++b) {
            const AtlasPlan::Place& q = plan.places[b];
            const bool apart = p.page != q.page || p.x + p.w + pad <= q.x - pad || q.x + q.w + pad <= p.x - pad ||
                               p.y + p.h + pad <= q.y - pad || q.y + q.h + pad <= p.y - pad;
            EXPECT_TRUE(apart) << p.name << " overlaps " << q.name;
        }
    }
}

TEST(TextureAtlas, ABorderRepeatsThePicturesEdges) {
    content::TextureImage img;
    img.w = 2;
    img.h = 2;
    img.rgba = {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255};
    const int side = 8, pad = 2;
    std::vector<unsigned char> page(side * side * 4, 0);
    CopyIntoPage(img, {"x", 0, 2, 2, 2, 2}, side, pad, page);
    auto red = [&](int x, int y) { return int(page[(y * side + x) * 4]); };
    EXPECT_EQ(red(2, 2), 10);
    EXPECT_EQ(red(3, 3), 40);
    EXPECT_EQ(red(0, 0), 10);  // the corner of the border takes the picture's corner
    EXPECT_EQ(red(5, 2), 20);  // right of the picture: its right column
    EXPECT_EQ(red(2, 5), 30);  // below it: its bottom row
    EXPECT_EQ(red(5, 5), 40);
    EXPECT_EQ(red(6, 6), 0);   // past the border, untouched
}

}  // namespace
}  // namespace tf::gl
