#pragma once
// The scene's models merged into a few large vertex arrays, each drawn with one texture (an atlas
// page) in one call. Models that have stayed as they are for a while sit in static batches, one
// per map region, texture and layer (ground first, foliage after), remade only when what one
// holds changes; models that move or change (figures on the move, rain, effects) are merged again
// every frame. Pure arithmetic: the renderer uploads what these hold.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "content/detail_levels.h"
#include "content/meshes.h"
#include "platform/gl/gl.h"
#include "platform/gl/texture_atlas.h"
#include "platform/projection.h"
#include "platform/vec.h"

namespace tf {
class SceneObject;
}

namespace tf::gl {

// A vertex in the world: position, atlas coordinates, and tint times the sun's light, halved so
// that light above 1 survives the byte (the shader doubles it again).
struct BatchVertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
};

// One model as the scene shows it this frame.
struct BatchItem {
    const SceneObject* obj = nullptr;  // its history tells still from moving
    const content::Mesh* mesh = nullptr;
    const AtlasSlot* slot = nullptr;
    Vec3 position, rotation, scale{1, 1, 1};
    Colour tint;
    Vec3 centre;       // and radius: of a ball holding the whole model, in the world
    float radius = 0;
    bool foliage = false;  // trees: drawn after the solid ground, opaque, back faces culled
    bool above = false;    // a unit's counter: drawn over the foliage, never hidden by it
    // Ground seen only from its outside and wound as the trees are (the hex tiles): back faces
    // culled, as the trees'.
    bool closed = false;
    // Still foliage wearing the palette: its swatches' colours go into the vertices, and it is
    // drawn without reading a picture.
    bool flat = false;
    // A tree's cuts, fine to coarse, and its height in the world: a still one holds them all and
    // is drawn in the one its height on the screen asks for, so a moving camera remakes nothing.
    // `mesh` is the cut of this frame. None for a model of one mesh.
    using Cuts = std::array<const content::Mesh*, content::kCutCount>;
    Cuts cuts{};
    float height = 0;
    uint64_t Signature() const;
};

// A model's reach from its origin, and a ball round its box holding it, in its own space: at a
// tree's foot the one round the origin would be twice as wide.
struct MeshBounds {
    float reach = 0;
    Vec3 centre;
    float radius = 0;
};
MeshBounds BoundsOf(const content::Mesh& m);

inline constexpr size_t kIndexReach = 65535;  // of 16-bit indices
// A chunk holds as much as its indices reach: the view culls its models one by one (KeptIndices),
// so a larger chunk sends no more triangles and saves draw calls. A whole map in view at High,
// every tree with all its cuts, takes about forty.
inline constexpr size_t kChunkVertices = kIndexReach;

struct Run {
    uint32_t first = 0, count = 0;
};

// One model's share of a chunk: a ball round it and its run of indices, or one run for each of its
// cuts with the foot and height that choose between them.
struct Piece {
    Vec3 centre;
    float radius = 0;
    Vec3 foot;
    float height = 0;
    int runs = 1;
    std::array<Run, content::kCutCount> run{};
};

// Models up to the budget (16-bit indices reach them all), with a box round them and the runs of
// its models in the order they were baked.
struct Chunk {
    std::vector<BatchVertex> verts;
    std::vector<uint16_t> indices;
    std::vector<Piece> pieces;
    bool cutsApart = false;  // some piece holds several cuts: the whole chunk is never drawn at once
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    Vec3 Centre() const { return (lo + hi) * 0.5f; }
    float Radius() const;
};

// The indices of the pieces that `choose(piece)` keeps, each in the run it names (-1: none), in the
// chunk's order, into `out` (emptied first); neighbouring runs are copied as one. Returns the
// number of pieces kept.
template <class Choose>
size_t KeptIndices(const Chunk& c, Choose&& choose, std::vector<uint16_t>& out) {
    out.clear();
    size_t kept = 0, runFrom = 0, runTo = 0;
    auto flush = [&] {
        out.insert(out.end(), c.indices.begin() + long(runFrom), c.indices.begin() + long(runTo));
        runFrom = runTo = 0;
    };
    for (const Piece& p : c.pieces) {
        const int k = choose(p);
        if (k < 0) continue;
        ++kept;
        const Run& r = p.run[size_t(std::min(k, p.runs - 1))];
        if (runTo != r.first) {
            flush();
            runFrom = r.first;
        }
        runTo = r.first + r.count;
    }
    flush();
    return kept;
}

struct Batch {
    GLuint texture = 0;
    std::vector<Chunk> chunks;
    uint64_t signature = 0;  // of what it holds, in order
    int version = 0;         // grows at every remake, so the GPU's copy knows it is stale
};

// The sun's direction, of unit length; lighting is baked into the vertices.
inline constexpr Vec3 kSun{0.29f, 0.86f, -0.41f};
// Appends the item's triangles in world space to the last chunk, starting a new one when full;
// a flat item's vertices carry its palette colours too. With `cutsApart`, a cut item's every cut,
// one run each.
void Bake(const BatchItem& item, std::vector<Chunk>& chunks, bool cutsApart = false);

class BatchPlanner {
public:
    // A model changed within this many frames is drawn among the moving ones.
    static constexpr int kSettleFrames = 30;
    // The side of a map region, in world units.
    static constexpr float kRegion = 16;

    // One frame: Begin, Add every shown opaque model, End.
    void Begin();
    void Add(const BatchItem& item);
    void End();

    // The layers of the static batches, in the order they are drawn.
    enum Layer { kClosedGround = 0, kGround = 1, kFoliage = 2, kFlatFoliage = 3, kAbove = 4 };
    // Static batches by (layer, region, texture), in that order.
    using Key = std::tuple<int, int, GLuint>;
    const std::map<Key, Batch>& Static() const { return static_; }
    // This frame's moving models, nearest first, one batch per texture: those of the ground and
    // foliage, and those drawn above the foliage.
    const std::vector<Batch>& Moving() const { return moving_; }
    const std::vector<Batch>& MovingAbove() const { return movingAbove_; }
    // Lets go of the static batches' vertices once the GPU holds them: a remake bakes its batch
    // afresh from the models, and drawing keeps only the indices and pieces (to cull by model).
    void ReleaseVertices();
    // Remakes of static batches since the planner began; a still scene adds none.
    int Remakes() const { return remakes_; }
    // The moving models' items, in the order End bakes them: sort them between Add and End.
    std::vector<BatchItem>& MovingItems() { return movingItems_; }

private:
    struct Seen {
        uint64_t signature;
        int changed, seen;
    };
    struct Pending {
        std::vector<const BatchItem*> items;
        uint64_t signature = 1469598103934665603ull;
    };
    std::unordered_map<const SceneObject*, Seen> history_;
    std::vector<BatchItem> stillItems_, movingItems_;
    std::map<Key, Batch> static_;
    std::vector<Batch> moving_, movingAbove_;
    int frame_ = 0, remakes_ = 0;

    bool Moving(const BatchItem& item);
};

// Bakes items in their given order into batches, a new batch whenever the texture changes: the
// order is kept, as blending needs.
void BakeInOrder(const std::vector<BatchItem>& items, std::vector<Batch>& out);

}  // namespace tf::gl
